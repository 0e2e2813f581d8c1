#include "base/number_text.h"

#include <charconv>
#include <cmath>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

std::string Decimal(double x, int significantDigits) {
  Require(std::isfinite(x), "not a number");
  if (x == 0) return "0";

  char buffer[400];
  char* end = std::to_chars(buffer, std::end(buffer), x, std::chars_format::scientific,
                            significantDigits - 1)
                  .ptr;
  std::from_chars(buffer, end, x);
  // The shortest text that reads back as the rounded value has just the digits that were kept.
  return {buffer, std::to_chars(buffer, std::end(buffer), x, std::chars_format::fixed).ptr};
}

std::string WithoutLeadingZero(std::string text) {
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  return text;
}

}  // namespace

std::string GeneralNumber(float x) { return Decimal(x, 7); }
std::string GeneralNumber(double x) { return Decimal(x, 15); }
std::string NumToStr(float x) { return WithoutLeadingZero(GeneralNumber(x)); }
std::string NumToStr(double x) { return WithoutLeadingZero(GeneralNumber(x)); }

std::string NumToStr(double x, std::optional<int> places) {
  if (!places) return NumToStr(x);
  Require(*places >= 0 && *places <= 15, "too many decimal places");
  // Adding 0 turns -0 into 0.
  const double rounded = RoundToDecimals(x, *places) + 0.0;
  Require(std::isfinite(rounded), "not a number");
  char buffer[400];
  char* end =
      std::to_chars(buffer, std::end(buffer), rounded, std::chars_format::fixed, *places).ptr;
  return WithoutLeadingZero({buffer, end});
}

double Val(std::string_view text) {
  text = TrimLeft(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return std::isfinite(value) ? value : 0;
}

}  // namespace trig
