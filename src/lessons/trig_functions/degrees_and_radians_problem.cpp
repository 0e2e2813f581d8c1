#include "lessons/trig_functions/degrees_and_radians_problem.h"

#include "base/text.h"

namespace trig {
namespace {

using Wanted = ConversionProblem::Wanted;

// Leaves out the angles that a student knows by heart.
bool IsWorthAsking(const ConversionProblem& problem) {
  if (problem.twelfths <= 0 || problem.TimesPi().denominator == 1) return false;
  return problem.wanted == Wanted::Radians ? problem.twelfths >= 7
                                           : problem.TimesPi().numerator != 1;
}

}  // namespace

ConversionProblem GenerateConversionProblem(Random& random) {
  ConversionProblem problem{.wanted = random.Below(2) == 0 ? Wanted::Radians : Wanted::Degrees};
  do {
    problem.twelfths = random.Rand(-24, 24);
  } while (!IsWorthAsking(problem));
  return problem;
}

Choices BuildConversionChoices(const ConversionProblem& problem, Random& random) {
  Choices choices;
  if (problem.wanted == Wanted::Radians) {
    const int k = problem.twelfths;
    choices.answers = {PiTerm({k, 12}), PiTerm({k, 24}), PiTerm({5 * k, 6}), PiTerm({k, 6})};
  } else {
    const int degrees = problem.Degrees();
    choices = {ChoiceKind::FourAndNoneOfTheAbove,
               {NumToStr(degrees), NumToStr(2 * degrees), NumToStr(degrees + 180),
                NumToStr(degrees / 2.0), NumToStr(degrees - 180)}};
    MaybeWithdrawRightAnswer(choices, random);
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
