#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// An equation in one function f, to be solved for 0 <= x < 2 pi.
struct TrigEquation {
  enum class Function { Sin, Cos, Tan, Cot };

  // coefficient * f(x) + constant = rightSide
  struct Linear {
    bool operator==(const Linear&) const = default;
    int coefficient;
    int constant;
    int rightSide;

    // Of f(x). Always a whole number of halves, so it compares exactly.
    double Value() const { return static_cast<double>(rightSide - constant) / coefficient; }
  };

  // squared * f(x)^2 + linear * f(x) + constant = 0
  struct Quadratic {
    bool operator==(const Quadratic&) const = default;
    int squared;
    int linear;
    int constant;
  };

  // The statement shows a quadratic multiplied out, so factors that give one are one problem.
  bool operator==(const TrigEquation& other) const;
  Function function;
  Linear first;
  // With a second, the two are the factors of a quadratic, each set equal to zero.
  std::optional<Linear> second;

  std::string_view FunctionName() const;
  Quadratic Expanded() const;
  // The solutions in increasing order, as "π/6, 5π/6"; empty when there are none.
  std::string Solutions() const;
};

inline constexpr std::string_view kNoSolution = "No solution";

TrigEquation GenerateTrigEquation(Random& random);
Choices BuildSolutionChoices(const TrigEquation& equation, Random& random);

}  // namespace trig
