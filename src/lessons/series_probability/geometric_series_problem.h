#pragma once

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// Find the sum of the first `count` terms. The numbers are halves and quarters, so every term and
// the sum are exact in a double.
struct GeometricSeriesProblem {
  bool operator==(const GeometricSeriesProblem&) const = default;
  int count;
  double ratio;
  double first;

  double Term(int n) const { return n == 1 ? first : Term(n - 1) * ratio; }
  double Sum() const { return (first - Term(count + 1)) / (1 - ratio); }
};

GeometricSeriesProblem GenerateGeometricSeriesProblem(Random& random);
Choices BuildGeometricSeriesChoices(const GeometricSeriesProblem& problem, Random& random);

}  // namespace trig
