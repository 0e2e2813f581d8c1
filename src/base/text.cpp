#include "base/text.h"

#include <algorithm>
#include <set>

#include "base/fatal.h"

namespace trig {

std::string Spaces(int count) { return std::string(std::max(count, 0), ' '); }

std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view Trim(std::string_view text) {
  return TrimLeft(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  Require(!from.empty(), "nothing to replace");
  std::string result;
  for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string StripChars(std::string_view text, std::string_view characters) {
  std::string result(text);
  std::erase_if(result, [characters](char c) { return characters.find(c) != characters.npos; });
  return result;
}

std::string CollapseSpaces(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c != ' ' || !result.ends_with(' ')) result += c;
  }
  return result;
}

std::string Quoted(std::string_view text) { return Text('"', text, '"'); }

int CountChar(std::string_view text, char c) {
  return static_cast<int>(std::ranges::count(text, c));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

bool HasDuplicateStrings(std::span<const std::string> texts) {
  return std::set<std::string_view>(texts.begin(), texts.end()).size() < texts.size();
}

std::string FillStringField(std::string_view pattern, std::string_view value) {
  Require(CountChar(pattern, '\\') >= 2, "the pattern has no field");
  const size_t first = pattern.find('\\');
  const size_t end = pattern.find('\\', first + 1) + 1;
  value = value.substr(0, end - first);
  return Spaces(Len(pattern)).replace(end - value.size(), value.size(), value);
}

std::string UnscramblePassword(std::string_view field, int offset) {
  std::string password(Trim(field));
  for (char& c : password) c = static_cast<char>(CharCode(c) - offset);
  return password;
}

}  // namespace trig
