#include "platform/settings_file.h"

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

}  // namespace

std::map<std::string, std::string> ReadSettingsFile(const std::filesystem::path& path) {
  std::map<std::string, std::string> settings;
  for (int number = 0; const std::string& untrimmed : Split(ReadText(path), '\n')) {
    ++number;
    const std::string_view line = Trim(untrimmed);
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t equals = line.find('=');
    if (equals == line.npos) throw FileError(Text("Line ", number, " is not \"name = value\""));
    if (!settings.emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))).second) {
      throw FileError(Text("Line ", number, " repeats a setting"));
    }
  }
  return settings;
}

}  // namespace trig
