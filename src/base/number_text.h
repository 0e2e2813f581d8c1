#pragma once

#include <concepts>
#include <string>
#include <string_view>

// Numbers as text. A float has 7 significant digits and a double 15. No text depends on the
// locale, has an exponent or trailing zeros, or reads -0.
namespace trig {

// With a zero before the point: 0.5.
std::string GeneralNumber(float x);
std::string GeneralNumber(double x);

// Without a zero before the point: .5.
std::string NumToStr(float x);
std::string NumToStr(double x);
std::string NumToStr(std::integral auto x) { return std::to_string(x); }

// The number that the text begins with, after any blanks; 0 when there is none.
double Val(std::string_view text);

}  // namespace trig
