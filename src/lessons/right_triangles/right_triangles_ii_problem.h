#pragma once

#include "base/choices.h"
#include "lessons/right_triangles/right_triangle.h"

namespace trig {

// Gives the hypotenuse and the sine of an acute angle, and asks for the leg opposite that angle.
struct OppositeLegProblem {
  bool operator==(const OppositeLegProblem&) const = default;
  RightTriangle triangle;

  // To three decimal places, so that the leg worked out from it is rounded unless it is exact.
  double Sine() const;
  bool IsSineRounded() const;
  char LegName() const { return triangle.angle == 'A' ? 'a' : 'b'; }
  int Leg() const { return triangle.Length(SideRole::Opposite); }
};

OppositeLegProblem GenerateOppositeLegProblem(Random& random);
Choices BuildOppositeLegChoices(const OppositeLegProblem& problem, Random& random);

}  // namespace trig
