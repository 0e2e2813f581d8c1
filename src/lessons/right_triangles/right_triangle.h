#pragma once

#include "base/random.h"
#include "base/side_ratios.h"

namespace trig {

// A right triangle ABC with its right angle at C, as seen from one of its acute angles.
struct RightTriangle {
  enum class Side { BC, AC, AB };
  bool operator==(const RightTriangle&) const = default;

  char angle;  // 'A' or 'B'
  int bc;
  int ac;
  int ab;

  Side SideOf(SideRole role) const;
  int Length(SideRole role) const;
  // To three decimal places.
  double Ratio(SideRole numerator, SideRole denominator) const;
  RightTriangle ScaledBy(int factor) const {
    return {angle, factor * bc, factor * ac, factor * ab};
  }
};

// One of the three smallest Pythagorean triples, and one of its angles.
RightTriangle GeneratePrimitiveTriangle(Random& random);

}  // namespace trig
