#include "base/exact_value.h"

#include <cstdlib>
#include <numeric>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

ExactValue Sine(int degrees) {
  if (degrees >= 180) return -Sine(degrees - 180);
  switch (degrees > 90 ? 180 - degrees : degrees) {
    case 0:
      return {};
    case 30:
      return {{1, 2}};
    case 45:
      return {{1, 2}, 2};
    case 60:
      return {{1, 2}, 3};
    case 90:
      return {{1, 1}};
  }
  Stop("the angle has no exact sine");
}

}  // namespace

std::string ExactValue::NumeratorText() const {
  const std::string whole = NumToStr(std::abs(factor.numerator));
  return radicand == 1 ? whole : Text(whole == "1" ? "" : whole, "`", radicand, "`");
}

Answer ExactValue::Written(char minus) const {
  return {(IsNegative() ? Text(minus) : "") + NumeratorText(),
          factor.denominator == 1 ? "" : NumToStr(factor.denominator)};
}

ExactValue operator*(const ExactValue& a, const ExactValue& b) {
  const int shared = std::gcd(a.radicand, b.radicand);
  const std::int64_t numerator = a.factor.numerator * b.factor.numerator * shared;
  if (numerator == 0) return {};
  return {ReduceFraction(numerator, a.factor.denominator * b.factor.denominator),
          a.radicand * b.radicand / (shared * shared)};
}

ExactValue operator/(const ExactValue& a, const ExactValue& b) {
  Require(b.factor.numerator != 0, "division by zero");
  return a * ExactValue{{b.factor.denominator, b.factor.numerator * b.radicand}, b.radicand};
}

Answer PiTerm(Fraction multiple) {
  const auto [numerator, denominator] = ReduceFraction(multiple.numerator, multiple.denominator);
  const auto unlessOne = [](std::int64_t n) { return n == 1 ? "" : NumToStr(n); };
  return {Text(unlessOne(numerator), Sign::Pi), unlessOne(denominator)};
}

std::string ShortName(SineOrCosine function) {
  return function == SineOrCosine::Sine ? "sin" : "cos";
}

ExactValue ExactValueOf(SineOrCosine function, int degrees) {
  return Sine(function == SineOrCosine::Sine ? degrees : degrees + 90);
}

}  // namespace trig
