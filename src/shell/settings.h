#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace trig {

inline constexpr char kSettingsFileName[] = "trigcourse.conf";

enum class RecordKeepingMode { SingleUser, Network };

struct Settings {
  RecordKeepingMode mode = RecordKeepingMode::SingleUser;
  int passwordOffset = 0;  // network mode must set it
  // Why single-user mode may not be what the teacher meant, and where the settings were looked
  // for: a shared folder's lists lie above the program, or the offset of their passwords is set.
  std::optional<std::string> doubt;
};

// Ends the program, with a message that says what is wrong, when the file is bad: guessing the
// mode could put results where nobody looks for them.
Settings ReadSettings(const std::filesystem::path& programFolder);

}  // namespace trig
