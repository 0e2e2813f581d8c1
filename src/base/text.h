#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/number_text.h"
#include "base/signs.h"

namespace trig {

// Joins strings, characters, signs and numbers (as NumToStr writes them):
// Text("Circumference = ", 2, Sign::Pi, "r").
template <typename... Pieces>
std::string Text(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<typename Piece>(const Piece& piece) {
    if constexpr (std::is_same_v<Piece, Sign>) {
      text += ToChar(piece);
    } else if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>) {
      text += NumToStr(piece);
    } else {
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

// The length as a signed number, for reckoning with columns.
inline int Len(std::string_view text) { return static_cast<int>(text.size()); }

// Empty when the count is not positive.
std::string Spaces(int count);

std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string StripChars(std::string_view text, std::string_view characters);
std::string CollapseSpaces(std::string_view text);
std::string Quoted(std::string_view text);
int CountChar(std::string_view text, char c);

// One more piece than there are separators; pieces may be empty.
std::vector<std::string> Split(std::string_view text, char separator);

bool HasDuplicateStrings(std::span<const std::string> texts);

// A blank line as long as the pattern, with the value right-aligned in (or cut to) the field that
// runs from the pattern's first backslash through its second.
std::string FillStringField(std::string_view pattern, std::string_view value);

// The password that a student types, from its field in the network student file.
std::string UnscramblePassword(std::string_view field, int offset);

}  // namespace trig
