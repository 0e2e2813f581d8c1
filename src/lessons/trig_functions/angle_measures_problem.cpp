#include "lessons/trig_functions/angle_measures_problem.h"

#include <algorithm>

#include "base/exact_value.h"

namespace trig {
namespace {

using Term = QuotientFunction::Term;

ExactValue TermAt(Term term, int angle) {
  if (term == Term::One) return {{1, 1}};
  return ExactValueOf(term == Term::Sine ? SineOrCosine::Sine : SineOrCosine::Cosine, angle);
}

ExactValue FunctionAt(const QuotientFunction& function, int angle) {
  return TermAt(function.numerator, angle) / TermAt(function.denominator, angle);
}

int DrawAngle(Random& random) {
  while (true) {
    const int step = random.Below(2) == 0 ? 30 : 45;
    const int angle = random.Below(360 / step) * step;
    if (angle % 45 != 0) return angle;
  }
}

}  // namespace

Answer AngleMeasureProblem::ValueOf(Term term) const { return TermAt(term, angle).Written(); }

Answer AngleMeasureProblem::Value() const { return FunctionAt(function, angle).Written(); }

AngleMeasureProblem GenerateAngleMeasureProblem(Random& random) {
  return {.function = kQuotientFunctions[random.Below(kQuotientFunctions.size())],
          .angle = DrawAngle(random)};
}

Choices BuildAngleMeasureChoices(const AngleMeasureProblem& problem, Random& random) {
  Choices choices{.kind = ChoiceKind::FourAndNoneOfTheAbove};
  for (const QuotientFunction& function : kQuotientFunctions) {
    choices.answers.push_back(FunctionAt(function, problem.angle).Written());
    if (function == problem.function) std::swap(choices.answers.front(), choices.answers.back());
  }
  choices.answers.push_back((-FunctionAt(problem.function, problem.angle)).Written());
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
