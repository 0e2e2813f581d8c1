#pragma once

#include <string>

#include "base/choices.h"
#include "base/random.h"
#include "base/side_ratios.h"

// The triangle has legs a and b, opposite the acute angles A and B, and hypotenuse c.
namespace trig {

struct RatioOfAngle {
  bool operator==(const RatioOfAngle&) const = default;
  RatioDefinition definition;
  char angle;  // 'A' or 'B'

  // The letter of the side that is opposite or adjacent to this angle, or the hypotenuse.
  std::string Letter(SideRole side) const;
  std::string Numerator() const { return Letter(definition.numerator); }
  std::string Denominator() const { return Letter(definition.denominator); }
  std::string Name() const;   // "sin A"
  std::string Value() const;  // "a/c"
  // The one ratio of the given angle that has the same value.
  RatioOfAngle SeenFrom(char viewpoint) const;
};

struct RatioProblem {
  enum class Wanted { Value, Name };
  // Where the name is wanted, the statement shows only the value, and two ratios share each value.
  bool operator==(const RatioProblem& other) const;
  Wanted wanted;
  RatioOfAngle ratio;
};

RatioProblem GenerateRatioProblem(Random& random);
Choices BuildRatioChoices(const RatioProblem& problem, Random& random);

}  // namespace trig
