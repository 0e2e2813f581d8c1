#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/choices.h"
#include "base/random.h"

// The triangle has legs a and b, opposite the acute angles A and B, and hypotenuse c.
namespace trig {

struct RatioDefinition {
  enum class Side { Opposite, Adjacent, Hypotenuse };
  std::string_view abbreviation;
  std::string_view name;
  Side numerator;
  Side denominator;
};

inline constexpr auto kRatioDefinitions = [] {
  using enum RatioDefinition::Side;
  return std::to_array<RatioDefinition>({{"sin", "sine", Opposite, Hypotenuse},
                                         {"cos", "cosine", Adjacent, Hypotenuse},
                                         {"tan", "tangent", Opposite, Adjacent},
                                         {"cot", "cotangent", Adjacent, Opposite},
                                         {"sec", "secant", Hypotenuse, Adjacent},
                                         {"csc", "cosecant", Hypotenuse, Opposite}});
}();

struct RatioOfAngle {
  RatioDefinition definition;
  char angle;  // 'A' or 'B'

  // The letter of the side that is opposite or adjacent to this angle, or the hypotenuse.
  std::string Letter(RatioDefinition::Side side) const;
  std::string Numerator() const { return Letter(definition.numerator); }
  std::string Denominator() const { return Letter(definition.denominator); }
  std::string Name() const;   // "sin A"
  std::string Value() const;  // "a/c"
  // The one ratio of the given angle that has the same value.
  RatioOfAngle SeenFrom(char viewpoint) const;
};

struct RatioProblem {
  enum class Wanted { Value, Name };
  Wanted wanted;
  RatioOfAngle ratio;
};

RatioProblem GenerateRatioProblem(Random& random);
Choices BuildRatioChoices(const RatioProblem& problem, Random& random);

}  // namespace trig
