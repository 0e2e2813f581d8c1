#pragma once

#include <string>

#include "base/choices.h"
#include "base/numbers.h"

// The sines and cosines of the multiples of 30 and 45 degrees, their products and quotients.
namespace trig {

// A fraction in lowest terms, times the square root of 1, 2, 3 or 6.
struct ExactValue {
  Fraction factor;
  int radicand = 1;
  bool operator==(const ExactValue&) const = default;

  bool IsNegative() const { return factor.numerator < 0; }
  // Without its sign, and with the radicand in backquotes: 3, `3`.
  std::string NumeratorText() const;
  // A whole number or a fraction, with this minus in front of a negative numerator.
  Answer Written(char minus = '-') const;
};

constexpr ExactValue operator-(const ExactValue& value) {
  return {{-value.factor.numerator, value.factor.denominator}, value.radicand};
}

ExactValue operator*(const ExactValue& a, const ExactValue& b);
// Leaves no root in the denominator.
ExactValue operator/(const ExactValue& a, const ExactValue& b);

// That multiple of pi in lowest terms, as it is written: π over 3, 3π over 4, 3π.
Answer PiTerm(Fraction multiple);

enum class SineOrCosine { Sine, Cosine };

// "sin" or "cos".
std::string ShortName(SineOrCosine function);

// The angle is not negative.
ExactValue ExactValueOf(SineOrCosine function, int degrees);

}  // namespace trig
