#include "lessons/right_triangles/right_triangle.h"

#include "base/numbers.h"

namespace trig {

RightTriangle::Side RightTriangle::SideOf(SideRole role) const {
  if (role == SideRole::Hypotenuse) return Side::AB;
  return (role == SideRole::Opposite) == (angle == 'A') ? Side::BC : Side::AC;
}

int RightTriangle::Length(SideRole role) const {
  const Side side = SideOf(role);
  return side == Side::AB ? ab : side == Side::AC ? ac : bc;
}

double RightTriangle::Ratio(SideRole numerator, SideRole denominator) const {
  return RoundToDecimals(static_cast<double>(Length(numerator)) / Length(denominator), 3);
}

RightTriangle GeneratePrimitiveTriangle(Random& random) {
  constexpr int kTriples[][3] = {{3, 4, 5}, {5, 12, 13}, {7, 24, 25}};
  const char angle = "AB"[random.Below(2)];
  const auto [bc, ac, ab] = kTriples[random.Below(3)];
  return {angle, bc, ac, ab};
}

}  // namespace trig
