#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace trig {

struct SettingsLine {
  std::string value;
  // As a message about it begins: Line 2, "mode = network". The line is cut short, and any control
  // character shows as a question mark.
  std::string quoted;
};

// Reads lines of "name = value"; blank lines and those that begin with "#" are passed over, and a
// "#" anywhere else is a comment out of place. A missing file has no settings. Throws FileError,
// whose message quotes the line that it could not read.
std::map<std::string, SettingsLine> ReadSettingsFile(const std::filesystem::path& path);

}  // namespace trig
