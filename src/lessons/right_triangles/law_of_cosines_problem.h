#pragma once

#include <optional>

#include "base/choices.h"
#include "lessons/right_triangles/oblique_triangle.h"

namespace trig {

// Gives two sides and the angle between them, and asks for the third side.
struct CosinesProblem {
  bool operator==(const CosinesProblem&) const = default;
  ObliqueSide first;
  ObliqueSide second;
  ObliqueAngle angle;

  // The stages of the solution. The last three have four decimal places.
  int SumOfSquares() const { return first.length * first.length + second.length * second.length; }
  int TwiceProduct() const { return 2 * first.length * second.length; }
  double CosineTerm() const { return TwiceProduct() * angle.TableCosine(); }
  double WantedSquare() const;
  double WantedLength() const;
  // Whether the length is rounded, by the table or by the square root.
  bool IsLengthRounded() const;
  // The decimal places that the statement asks for; none when the length is exact.
  std::optional<int> Places() const;
};

CosinesProblem GenerateCosinesProblem(Random& random);
Choices BuildCosinesChoices(const CosinesProblem& problem, Random& random);

}  // namespace trig
