#include "lessons/trig_functions/angle_measures_problem.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

using Term = QuotientFunction::Term;

// Every value in this lesson is a fraction, or a fraction of the square root of 3.
struct Exact {
  Fraction factor;
  bool timesRoot3 = false;
};

Exact Sine(int angle) { return {{angle % 360 < 180 ? 1 : -1, 2}, angle % 60 == 0}; }

Exact TermAt(Term term, int angle) {
  if (term == Term::One) return {{1, 1}};
  return Sine(term == Term::Sine ? angle : angle + 90);
}

Exact FunctionAt(const QuotientFunction& function, int angle) {
  const Exact top = TermAt(function.numerator, angle);
  const Exact bottom = TermAt(function.denominator, angle);
  const int rationaliser = bottom.timesRoot3 && !top.timesRoot3 ? 3 : 1;
  return {ReduceFraction(top.factor.numerator * bottom.factor.denominator,
                         top.factor.denominator * bottom.factor.numerator * rationaliser),
          top.timesRoot3 != bottom.timesRoot3};
}

Exact Negated(Exact value) {
  value.factor.numerator = -value.factor.numerator;
  return value;
}

Answer Written(const Exact& value) {
  const auto [numerator, denominator] = value.factor;
  std::string text = NumToStr(numerator);
  if (value.timesRoot3) text = (numerator == 1 ? "" : numerator == -1 ? "-" : text) + "`3`";
  return {text, denominator == 1 ? "" : NumToStr(denominator)};
}

int DrawAngle(Random& random) {
  while (true) {
    const int step = random.Below(2) == 0 ? 30 : 45;
    const int angle = random.Below(360 / step) * step;
    if (angle % 45 != 0) return angle;
  }
}

}  // namespace

Answer AngleMeasureProblem::ValueOf(Term term) const { return Written(TermAt(term, angle)); }

Answer AngleMeasureProblem::Value() const { return Written(FunctionAt(function, angle)); }

AngleMeasureProblem GenerateAngleMeasureProblem(Random& random) {
  return {.function = kQuotientFunctions[random.Below(kQuotientFunctions.size())],
          .angle = DrawAngle(random)};
}

Choices BuildAngleMeasureChoices(const AngleMeasureProblem& problem, Random& random) {
  Choices choices{.kind = ChoiceKind::FourAndNoneOfTheAbove};
  for (const QuotientFunction& function : kQuotientFunctions) {
    choices.answers.push_back(Written(FunctionAt(function, problem.angle)));
    if (function == problem.function) std::swap(choices.answers.front(), choices.answers.back());
  }
  choices.answers.push_back(Written(Negated(FunctionAt(problem.function, problem.angle))));
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
