#pragma once

#include <optional>

#include "base/choices.h"
#include "lessons/right_triangles/oblique_triangle.h"

namespace trig {

// Gives a side and two angles, and asks for a second side.
struct SinesProblem {
  bool operator==(const SinesProblem&) const = default;
  ObliqueSide side;
  ObliqueAngle facingWanted;
  ObliqueAngle facingGiven;

  // As a calculator gives it, and then to two decimal places.
  double TrueLength() const;
  double WantedLength() const;
  bool IsWantedLengthRounded() const;
  // The decimal places that the statement asks for; none when the length is exact.
  std::optional<int> Places() const;
  // What working from a four-place table gives, rounding at each stage. It may differ from the
  // wanted length in the last place, so a wrong choice must not come that near either.
  double TableLength() const;
};

SinesProblem GenerateSinesProblem(Random& random);
Choices BuildSinesChoices(const SinesProblem& problem, Random& random);

}  // namespace trig
