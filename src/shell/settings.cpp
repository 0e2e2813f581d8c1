#include "shell/settings.h"

#include <charconv>

#include "base/fatal.h"
#include "base/text.h"
#include "platform/locked_file.h"
#include "platform/settings_file.h"

namespace trig {
namespace {

RecordKeepingMode ParseMode(const std::string& value) {
  if (value == "single-user") return RecordKeepingMode::SingleUser;
  if (value == "network") return RecordKeepingMode::Network;
  throw FileError("The mode must be single-user or network");
}

int ParseOffset(const std::string& value) {
  std::uint8_t offset = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data(), end, offset) != std::from_chars_result{end, std::errc()}) {
    throw FileError("The password_offset must be a whole number from 0 to 255");
  }
  return offset;
}

Settings Interpret(const std::map<std::string, std::string>& values) {
  Settings settings;
  for (const auto& [name, value] : values) {
    if (name == "mode") {
      settings.mode = ParseMode(value);
    } else if (name == "password_offset") {
      settings.passwordOffset = ParseOffset(value);
    } else {
      throw FileError("The only settings are mode and password_offset");
    }
  }
  if (settings.mode == RecordKeepingMode::Network && !values.contains("password_offset")) {
    throw FileError("Network mode needs a password_offset");
  }
  return settings;
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& programFolder) {
  try {
    return Interpret(ReadSettingsFile(programFolder / kSettingsFileName));
  } catch (const FileError& error) {
    Fatal(Text("The settings file ", kSettingsFileName, " cannot be used. ", error.what(), "."));
  }
}

}  // namespace trig
