#pragma once

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// The first term and the count of terms are always given.
struct ArithmeticSeriesProblem {
  enum class Kind { SumFromDifference, LastFromSum, SumFromLast };
  bool operator==(const ArithmeticSeriesProblem&) const = default;
  int count;
  int first;
  int difference;
  Kind kind;

  int Last() const { return first + (count - 1) * difference; }
  int Sum() const { return count * (first + Last()) / 2; }
};

ArithmeticSeriesProblem GenerateArithmeticSeriesProblem(Random& random);
Choices BuildArithmeticSeriesChoices(const ArithmeticSeriesProblem& problem, Random& random);

}  // namespace trig
