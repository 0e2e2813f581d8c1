#pragma once

#include <array>
#include <string_view>

// The six trigonometric ratios of an acute angle in a right triangle.
namespace trig {

enum class SideRole { Opposite, Adjacent, Hypotenuse };

constexpr std::string_view Word(SideRole role) {
  if (role == SideRole::Hypotenuse) return "hypotenuse";
  return role == SideRole::Opposite ? "opposite" : "adjacent";
}

struct RatioDefinition {
  bool operator==(const RatioDefinition&) const = default;
  std::string_view abbreviation;
  std::string_view name;
  SideRole numerator;
  SideRole denominator;
  std::string_view reciprocalOf = "";
};

inline constexpr auto kRatioDefinitions = [] {
  using enum SideRole;
  return std::to_array<RatioDefinition>({{"sin", "sine", Opposite, Hypotenuse},
                                         {"cos", "cosine", Adjacent, Hypotenuse},
                                         {"tan", "tangent", Opposite, Adjacent},
                                         {"cot", "cotangent", Adjacent, Opposite, "tan"},
                                         {"sec", "secant", Hypotenuse, Adjacent, "cos"},
                                         {"csc", "cosecant", Hypotenuse, Opposite, "sin"}});
}();

}  // namespace trig
