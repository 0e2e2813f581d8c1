#include "platform/settings_file.h"

#include <algorithm>

#include "base/text.h"
#include "platform/locked_file.h"

namespace trig {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text;
  ReadRecords(path, 1, [&](std::string_view bytes) { text += bytes; });
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return ReplaceAll(StripChars(text, "\r"), "\t", " ");
}

// A line as a message may quote it. A file that is no settings file at all may hold anything.
std::string Quote(std::string_view line) {
  constexpr std::size_t kLongest = 40;
  std::string shown(line.substr(0, kLongest));
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }, '?');
  return Quoted(line.size() > kLongest ? shown + "..." : shown);
}

}  // namespace

std::map<std::string, SettingsLine> ReadSettingsFile(const std::filesystem::path& path) {
  std::map<std::string, SettingsLine> settings;
  for (int number = 0; const std::string& untrimmed : Split(ReadText(path), '\n')) {
    ++number;
    const std::string_view line = Trim(untrimmed);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string quoted = Text("Line ", number, ", ", Quote(line));
    if (line.find('#') != line.npos) throw FileError(quoted + ": a comment takes a line of its own");
    const std::size_t equals = line.find('=');
    if (equals == line.npos) throw FileError(Text(quoted, ", is not \"name = value\""));
    const SettingsLine setting{std::string(Trim(line.substr(equals + 1))), quoted};
    if (!settings.emplace(Trim(line.substr(0, equals)), setting).second) {
      throw FileError(Text(quoted, ", repeats a setting"));
    }
  }
  return settings;
}

}  // namespace trig
