#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// A function defined as a quotient of the sine, the cosine and 1.
struct QuotientFunction {
  enum class Term { One, Sine, Cosine };
  bool operator==(const QuotientFunction&) const = default;

  std::string_view name;
  Term numerator;
  Term denominator;
};

inline constexpr auto kQuotientFunctions = [] {
  using enum QuotientFunction::Term;
  return std::to_array<QuotientFunction>(
      {{"tan", Sine, Cosine}, {"cot", Cosine, Sine}, {"sec", One, Cosine}, {"csc", One, Sine}});
}();

struct AngleMeasureProblem {
  bool operator==(const AngleMeasureProblem&) const = default;
  QuotientFunction function;
  int angle;  // degrees: a multiple of 30 that is not a multiple of 90

  // Both are exact and in lowest terms, with no root in the denominator.
  Answer ValueOf(QuotientFunction::Term term) const;
  Answer Value() const;
};

AngleMeasureProblem GenerateAngleMeasureProblem(Random& random);
Choices BuildAngleMeasureChoices(const AngleMeasureProblem& problem, Random& random);

}  // namespace trig
