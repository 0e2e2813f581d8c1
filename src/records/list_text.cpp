#include "records/list_text.h"

#include <algorithm>

#include "base/text.h"
#include "records/formats.h"

namespace trig {
namespace {

bool AnySecret(const Secrets& secrets, std::size_t from, std::size_t count) {
  for (std::size_t at = from; at < from + count; ++at) {
    if (secrets[at]) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> SavedAsUtf8(std::string_view bytes, const Secrets& secrets) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr char kHowToMend[] =
      ". Its text must be Latin-1, one character to a byte: docs/data-files.md shows how to write "
      "the lists";
  if (bytes.starts_with(kByteOrderMark)) {
    return Text("begins with a byte-order mark, as a file saved as UTF-8 does", kHowToMend);
  }
  const auto isFollower = [](char c) { return (CharCode(c) & 0xC0) == 0x80; };
  for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
    const int lead = CharCode(bytes[at]);
    const std::size_t followers = lead >= 0xC2 && lead <= 0xDF   ? 1
                                  : lead >= 0xE0 && lead <= 0xEF ? 2
                                  : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                                 : 0;
    if (followers == 0 || at + followers >= bytes.size()) continue;
    const std::string_view written = bytes.substr(at, followers + 1);
    if (!std::ranges::all_of(written.substr(1), isFollower)) continue;
    if (AnySecret(secrets, at, followers + 1)) continue;
    const int character = (lead & 0x1F) << 6 | (CharCode(written[1]) & 0x3F);
    if (followers == 1 && IsStorable(character) &&
        std::ranges::all_of(written, [](char c) { return IsStorable(CharCode(c)); })) {
      return Text("was saved as UTF-8, which writes ", static_cast<char>(character),
                  " as the two characters ", written, kHowToMend);
    }
    return Text("was saved as UTF-8, which writes some characters as two or more", kHowToMend);
  }
  return {};
}

std::string QuoteOf(std::string_view bytes, const Secrets& secrets, std::size_t from,
                    std::size_t count) {
  constexpr std::size_t kLongest = 64;
  std::string shown;
  const std::size_t end = std::min({bytes.size(), from + count, from + kLongest});
  for (std::size_t at = from; at < end; ++at) {
    const char c = bytes[at];
    if (secrets[at]) {
      shown += '*';
    } else if (IsStorable(CharCode(c))) {
      shown += c;
    } else {
      shown += Text("[code ", CharCode(c), "]");
    }
  }
  if (end < std::min(bytes.size(), from + count)) shown += "...";
  return Quoted(shown);
}

}  // namespace trig
