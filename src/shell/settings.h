#pragma once

#include <filesystem>

namespace trig {

inline constexpr char kSettingsFileName[] = "trigcourse.conf";

enum class RecordKeepingMode { SingleUser, Network };

struct Settings {
  RecordKeepingMode mode = RecordKeepingMode::SingleUser;
  int passwordOffset = 0;  // network mode must set it
};

// Ends the program, with a message that says what is wrong, when the file is bad: guessing the
// mode could put results where nobody looks for them.
Settings ReadSettings(const std::filesystem::path& programFolder);

}  // namespace trig
