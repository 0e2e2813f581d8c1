#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace trig {

// Reads lines of "name = value"; blank lines and those that begin with "#" are passed over. A
// missing file has no settings. Throws FileError, whose message quotes the line that it could not
// read, cut short and with any control character as a question mark.
std::map<std::string, std::string> ReadSettingsFile(const std::filesystem::path& path);

}  // namespace trig
