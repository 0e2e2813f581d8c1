#include "lessons/right_triangles/right_triangles_i_problem.h"

#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

const RatioDefinition& DrawFunction(Random& random) {
  constexpr int kCotangentLast[] = {0, 1, 2, 4, 5, 3};
  return kRatioDefinitions[kCotangentLast[random.Below(std::size(kCotangentLast))]];
}

// A blank stands for a missing units digit, so that the points of all choices line up.
Answer Aligned(double ratio, std::optional<int> places) {
  return Text(ratio < 1 ? " " : "", NumToStr(ratio, places));
}

Answer DrawDistractor(const Answer& right, std::optional<int> places, Random& random) {
  const std::string rightDecimals = right.text.substr(1);
  for (;;) {
    const std::vector<int> terms = random.RandomOrder(20, 2);
    const double ratio = RoundToDecimals(static_cast<double>(terms[0]) / terms[1], 3);
    if (ratio < 10 && NumToStr(ratio, places) != rightDecimals) return Aligned(ratio, places);
  }
}

}  // namespace

bool SideRatioProblem::IsRounded() const {
  return 1000 * triangle.Length(function.numerator) % triangle.Length(function.denominator) != 0;
}

std::optional<int> SideRatioProblem::Places() const {
  return IsRounded() ? std::optional(3) : std::nullopt;
}

SideRatioProblem GenerateSideRatioProblem(Random& random) {
  const RightTriangle primitive = GeneratePrimitiveTriangle(random);
  const RatioDefinition& function = DrawFunction(random);
  int scale = random.Rand(2, 7);
  // The figure has room for two digits.
  if (primitive.ab == 25) scale = random.Rand(1, 3);
  return {primitive.ScaledBy(scale), function};
}

Choices BuildSideRatioChoices(const SideRatioProblem& problem, Random& random) {
  const std::optional<int> places = problem.Places();
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {Aligned(problem.Value(), places)}};
  AddDistractors(choices, choices.AnswerBoxCount(),
                 [&] { return DrawDistractor(choices.answers.front(), places, random); });
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
