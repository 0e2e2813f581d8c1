#include "lessons/right_triangles/right_triangles_i_problem.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

using enum RightTriangle::Role;

constexpr SideRatioProblem::Function kFunctions[] = {
    {"sine", "sin", Opposite, Hypotenuse},
    {"cosine", "cos", Adjacent, Hypotenuse},
    {"tangent", "tan", Opposite, Adjacent},
    {"secant", "sec", Hypotenuse, Adjacent, "cos"},
    {"cosecant", "csc", Hypotenuse, Opposite, "sin"},
    {"cotangent", "cot", Adjacent, Opposite, "tan"},
};

// A blank stands for a missing units digit, so that the points of all choices line up.
Answer Aligned(double ratio) { return Text(ratio < 1 ? " " : "", ratio); }

Answer DrawDistractor(const std::vector<Answer>& earlier, Random& random) {
  const std::string rightDecimals = earlier.front().text.substr(1);
  for (;;) {
    const std::vector<int> terms = random.RandomOrder(20, 2);
    const double ratio = RoundToDecimals(static_cast<double>(terms[0]) / terms[1], 3);
    const bool isNew = std::ranges::count(earlier, Aligned(ratio)) == 0;
    if (isNew && ratio < 10 && NumToStr(ratio) != rightDecimals) return Aligned(ratio);
  }
}

}  // namespace

SideRatioProblem GenerateSideRatioProblem(Random& random) {
  const RightTriangle primitive = GeneratePrimitiveTriangle(random);
  const SideRatioProblem::Function function = kFunctions[random.Below(std::size(kFunctions))];
  int scale = random.Rand(2, 7);
  // The figure has room for two digits.
  if (primitive.ab == 25) scale = random.Rand(1, 3);
  return {primitive.ScaledBy(scale), function};
}

Choices BuildSideRatioChoices(const SideRatioProblem& problem, Random& random) {
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {Aligned(problem.Value())}};
  while (std::ssize(choices.answers) < choices.AnswerBoxCount()) {
    choices.answers.push_back(DrawDistractor(choices.answers, random));
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
