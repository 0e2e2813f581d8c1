#pragma once

#include <string_view>

#include "base/choices.h"
#include "lessons/right_triangles/right_triangle.h"

namespace trig {

// Asks for one function of an acute angle, given all three sides.
struct SideRatioProblem {
  struct Function {
    std::string_view name;
    std::string_view abbreviation;
    RightTriangle::Role numerator;
    RightTriangle::Role denominator;
    std::string_view reciprocalOf = "";
  };

  RightTriangle triangle;
  Function function;

  double Value() const { return triangle.Ratio(function.numerator, function.denominator); }
};

SideRatioProblem GenerateSideRatioProblem(Random& random);
Choices BuildSideRatioChoices(const SideRatioProblem& problem, Random& random);

}  // namespace trig
