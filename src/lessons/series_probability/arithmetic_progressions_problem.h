#pragma once

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// The student sees the first four terms and finds the next three.
struct ArithmeticProgression {
  bool operator==(const ArithmeticProgression&) const = default;
  int first;
  int difference;

  int Term(int n) const { return first + (n - 1) * difference; }
};

ArithmeticProgression GenerateArithmeticProgression(Random& random);
Choices BuildArithmeticProgressionChoices(const ArithmeticProgression& progression, Random& random);

}  // namespace trig
