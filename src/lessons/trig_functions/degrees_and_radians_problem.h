#pragma once

#include "base/choices.h"
#include "base/exact_value.h"
#include "base/random.h"

namespace trig {

struct ConversionProblem {
  enum class Wanted { Radians, Degrees };
  bool operator==(const ConversionProblem&) const = default;
  Wanted wanted;
  int twelfths;  // the angle, in twelfths of pi

  int Degrees() const { return 15 * twelfths; }
  Fraction TimesPi() const { return ReduceFraction(twelfths, 12); }
};

ConversionProblem GenerateConversionProblem(Random& random);
Choices BuildConversionChoices(const ConversionProblem& problem, Random& random);

}  // namespace trig
