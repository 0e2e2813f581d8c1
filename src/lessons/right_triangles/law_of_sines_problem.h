#pragma once

#include "base/choices.h"
#include "lessons/right_triangles/oblique_triangle.h"

namespace trig {

// Gives a side and two angles, and asks for a second side.
struct SinesProblem {
  bool operator==(const SinesProblem&) const = default;
  ObliqueSide side;
  ObliqueAngle facingWanted;
  ObliqueAngle facingGiven;

  // All to two decimal places. Working from a table rounds at each stage, so its result may differ
  // from the true length in the last place.
  double WantedLength() const;
  bool IsWantedLengthRounded() const;
  double TableQuotient() const;
  double TableLength() const;
};

SinesProblem GenerateSinesProblem(Random& random);
Choices BuildSinesChoices(const SinesProblem& problem, Random& random);

}  // namespace trig
