#pragma once

#include <optional>
#include <string_view>

#include "base/choices.h"
#include "base/random.h"

namespace trig {

struct IsoscelesProblem {
  enum class Wanted { Base, Altitude };
  struct Unit {
    bool operator==(const Unit&) const = default;
    std::string_view name;
    std::string_view abbreviation;
  };
  bool operator==(const IsoscelesProblem&) const = default;

  int vertexAngle;  // degrees
  int equalSide;
  Wanted wanted;
  Unit unit;

  // Rounded to three decimals.
  double Length(Wanted part) const;
  // Whether that took off any digits.
  bool IsRounded(Wanted part) const;
  // The decimal places that the statement asks for; none when the wanted length is exact.
  std::optional<int> Places() const;
};

IsoscelesProblem GenerateIsoscelesProblem(Random& random);
Choices BuildIsoscelesChoices(const IsoscelesProblem& problem, Random& random);

}  // namespace trig
