#include "shell/settings.h"

#include <algorithm>
#include <charconv>

#include "base/fatal.h"
#include "base/text.h"
#include "platform/locked_file.h"
#include "platform/programs.h"
#include "platform/settings_file.h"
#include "records/formats.h"

namespace trig {
namespace {

using SettingsLines = std::map<std::string, SettingsLine>;

RecordKeepingMode ParseMode(const SettingsLine& line) {
  const std::string mode = ToLower(line.value);
  if (mode == "single-user") return RecordKeepingMode::SingleUser;
  if (mode == "network") return RecordKeepingMode::Network;
  throw FileError(line.quoted + ": the mode must be single-user or network");
}

int ParseOffset(const SettingsLine& line) {
  std::uint8_t offset = 0;
  const std::string& value = line.value;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data(), end, offset) != std::from_chars_result{end, std::errc()}) {
    throw FileError(line.quoted + ": the password_offset must be a whole number from 0 to 255");
  }
  return offset;
}

// Names and modes are first read in any capitals, so that a line that is right but for them is
// told how it is written, and not that it means nothing.
Settings Interpret(const SettingsLines& lines) {
  Settings settings;
  for (const auto& [name, line] : lines) {
    if (const std::string setting = ToLower(name); setting == "mode") {
      settings.mode = ParseMode(line);
    } else if (setting == "password_offset") {
      settings.passwordOffset = ParseOffset(line);
    } else {
      throw FileError(line.quoted + ": the only settings are mode and password_offset");
    }
    if (const std::string written = Text(name, " = ", line.value); ToLower(written) != written) {
      throw FileError(Text(line.quoted, ": settings are written in small letters, as ",
                           Quoted(ToLower(written))));
    }
  }
  if (settings.mode == RecordKeepingMode::Network && !lines.contains("password_offset")) {
    throw FileError(lines.at("mode").quoted + ": network mode needs a password_offset");
  }
  return settings;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code unknown;
  return std::filesystem::exists(path, unknown);
}

// Files in the folder whose names a teacher may have meant as the settings file's, such as
// "trigcourse.conf.txt" or "Trigcourse.conf".
std::vector<std::string> NamedLikeSettings(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    const std::string name = entry.path().filename().string();
    if (name != kSettingsFileName && ToUpper(name).starts_with(ToUpper(kSettingsFileName))) {
      names.push_back(name);
    }
  }
  std::ranges::sort(names);
  return names;
}

// Single-user mode was not chosen: the file is missing or names no mode.
std::optional<std::string> DoubtAboutSingleUser(const std::filesystem::path& programFolder,
                                                const SettingsLines& lines) {
  const std::filesystem::path shared = programFolder / "..";
  const bool sharedLists =
      Exists(shared / kClassesFile.name) || Exists(shared / kNetworkStudentsFile.name);
  const bool offsetAlone = lines.contains("password_offset");
  if (!sharedLists && !offsetAlone) return {};

  const std::string settingsFile = FolderName(programFolder / kSettingsFileName);
  std::string why;
  if (offsetAlone) {
    why = Text(settingsFile, " sets a password_offset, but no mode");
  } else if (!lines.empty() || Exists(programFolder / kSettingsFileName)) {
    why = Text(settingsFile, " sets no mode, though ", FolderName(shared),
               " holds the lists of a shared folder");
  } else {
    why = Text("there is no ", settingsFile, ", though ", FolderName(shared),
               " holds the lists of a shared folder");
  }
  std::string hints;
  for (const std::string& name : NamedLikeSettings(programFolder)) {
    hints += Text(" The program's folder holds ", Quoted(name),
                  ", which it does not read: the settings file must be named exactly ",
                  kSettingsFileName, ".");
  }
  if (Exists(shared / kSettingsFileName)) {
    hints += Text(" A ", kSettingsFileName, " lies in ", FolderName(shared),
                  ", which the program does not read: it must lie beside the program.");
  }
  const std::string offset =
      offsetAlone ? ""
                  : Text(" and \"password_offset = \", followed by the offset, from 0 to 255, with "
                         "which the passwords in the shared ",
                         kNetworkStudentsFile.name, " were scrambled");
  return Text("This program keeps its results on this computer alone (single-user mode), since ",
              why, ".", hints, "\n\nFor a class on several computers, ", kSettingsFileName,
              " beside the program must say \"mode = network\"", offset,
              ". To keep the results on this computer, and not see this message again, it may say "
              "\"mode = single-user\".");
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& programFolder) {
  try {
    const SettingsLines lines = ReadSettingsFile(programFolder / kSettingsFileName);
    Settings settings = Interpret(lines);
    if (!lines.contains("mode")) settings.doubt = DoubtAboutSingleUser(programFolder, lines);
    return settings;
  } catch (const FileError& error) {
    Fatal(Text("The settings file ", kSettingsFileName, " cannot be used. ", error.what(), "."));
  }
}

}  // namespace trig
