#pragma once

#include <cmath>

#include "base/numbers.h"

// What the problems of the two laws share.
namespace trig {

struct ObliqueSide {
  bool operator==(const ObliqueSide&) const = default;
  char name;  // 'a' to 'c'
  int length = 0;
};

struct ObliqueAngle {
  bool operator==(const ObliqueAngle&) const = default;
  char name;  // 'A' to 'C'
  int degrees = 0;

  char OppositeSide() const { return static_cast<char>(name - 'A' + 'a'); }
  double TableSine() const { return RoundTo4Decimals(std::sin(Radians(degrees))); }
  double TableCosine() const { return RoundTo4Decimals(std::cos(Radians(degrees))); }
  // Whether the table rounds the value. Of the whole degrees, only 60 has an exact cosine.
  bool IsCosineRounded() const { return IsRoundedFrom(std::cos(Radians(degrees)), TableCosine()); }
};

}  // namespace trig
