#pragma once

#include <optional>

#include "base/choices.h"
#include "lessons/right_triangles/right_triangle.h"

namespace trig {

// Asks for one function of an acute angle, given all three sides.
struct SideRatioProblem {
  bool operator==(const SideRatioProblem&) const = default;
  RightTriangle triangle;
  RatioDefinition function;

  double Value() const { return triangle.Ratio(function.numerator, function.denominator); }
  // Whether the value has more than the three decimal places that it is shown with.
  bool IsRounded() const;
  // The decimal places that the statement asks for; none when the value is exact.
  std::optional<int> Places() const;
};

SideRatioProblem GenerateSideRatioProblem(Random& random);
Choices BuildSideRatioChoices(const SideRatioProblem& problem, Random& random);

}  // namespace trig
