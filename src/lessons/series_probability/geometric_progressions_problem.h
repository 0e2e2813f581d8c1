#pragma once

#include <optional>

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// The student sees the first three terms and finds the next two.
struct GeometricProgression {
  bool operator==(const GeometricProgression&) const = default;
  int first;
  int ratioTenths;  // the ratio is a whole number, or from .4 to .9

  double Ratio() const { return RatioToThe(1); }
  double RatioToThe(int exponent) const;
  // To three decimals, which rounds none but the fifth.
  double Term(int n) const;
  // Whether term n has more decimals than that.
  bool IsRounded(int n) const;
  // The decimal places that the statement asks for; none when the next two terms are exact.
  std::optional<int> Places() const;
};

GeometricProgression GenerateGeometricProgression(Random& random);
Choices BuildGeometricProgressionChoices(const GeometricProgression& progression, Random& random);

}  // namespace trig
