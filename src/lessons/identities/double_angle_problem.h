#pragma once

#include "base/choices.h"
#include "base/exact_value.h"
#include "base/random.h"

namespace trig {

// Asks for the function of twice the angle.
struct DoubleAngleProblem {
  bool operator==(const DoubleAngleProblem&) const = default;
  SineOrCosine function;
  int angle;  // degrees: a multiple of 30 or 45 between 0 and 180

  int Doubled() const { return 2 * angle; }
  ExactValue Value() const { return ExactValueOf(function, Doubled()); }
};

DoubleAngleProblem GenerateDoubleAngleProblem(Random& random);
Choices BuildDoubleAngleChoices(const DoubleAngleProblem& problem, Random& random);

// A whole number or a fraction, with a raised minus in front of a negative numerator.
Answer ExactAnswer(const ExactValue& value);

}  // namespace trig
