#include "lessons/right_triangles/right_triangles_ii_problem.h"

#include <algorithm>

#include "base/number_text.h"

namespace trig {

double OppositeLegProblem::Sine() const {
  return triangle.Ratio(SideRole::Opposite, SideRole::Hypotenuse);
}

bool OppositeLegProblem::IsSineRounded() const { return 1000 * Leg() % triangle.ab != 0; }

OppositeLegProblem GenerateOppositeLegProblem(Random& random) {
  const RightTriangle primitive = GeneratePrimitiveTriangle(random);
  return {primitive.ScaledBy(random.Rand(1, 3))};
}

Choices BuildOppositeLegChoices(const OppositeLegProblem& problem, Random& random) {
  const int leg = problem.Leg();
  const int half = leg / 2;
  int third = leg / 3;
  int nearlyDouble = 2 * leg - 3;
  if (third == half) third += 7;
  if (nearlyDouble == leg) nearlyDouble += 3;

  Choices choices{.kind = ChoiceKind::FourAndNoneOfTheAbove};
  for (int length : {leg, third, nearlyDouble, half}) {
    while (length > problem.triangle.ab) length -= 3;
    while (std::ranges::count(choices.answers, Answer(NumToStr(length))) > 0) ++length;
    choices.answers.push_back(NumToStr(length));
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
