#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text. A float has 7 significant digits and a double 15. No text depends on the
// locale, has an exponent, or reads -0, and none has trailing zeros unless its places are given.
namespace trig {

// With a zero before the point: 0.5.
std::string GeneralNumber(float x);
std::string GeneralNumber(double x);

// Without a zero before the point: .5.
std::string NumToStr(float x);
std::string NumToStr(double x);
std::string NumToStr(std::integral auto x) { return std::to_string(x); }

// Rounded half up to that many decimal places, and showing them all, as a statement that gives
// the places requires: .960 for 0.96 to three places. With none given, as NumToStr(x) writes it.
std::string NumToStr(double x, std::optional<int> places);

// The number that the text begins with, after any blanks; 0 when there is none.
double Val(std::string_view text);

}  // namespace trig
