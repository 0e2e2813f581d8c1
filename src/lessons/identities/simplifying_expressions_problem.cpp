#include "lessons/identities/simplifying_expressions_problem.h"

#include "base/fatal.h"

namespace trig {
namespace {

using namespace of_theta;

std::vector<Answer> AnswersTo(SimplifyingProblem problem) {
  using enum SimplifyingProblem;
  const Answer one{"1"};
  const Answer sinCos{kSin + " " + kCos};
  switch (problem) {
    case OneMinusCos2OverSin:
      return {kSin, kSin2, kTan, kCsc};
    case OnePlusCot2:
      return {{"1", kSin2}, sinCos, "-" + kCos2, {"1", kCos}};
    case CotSin:
      return {kCos, kTan, kSin2, one};
    case TanCot2:
      return {{kCos, kSin}, {kSin, kCos}, "-" + kCos2, kSin + " " + kTan};
    case CscCosSin:
      return {kCos, kSin, kSec2, one};
    case SecTanSin:
      return {{kSin2, kCos2}, "1 + " + kSin2, kSec, {"1", kSin2}};
    case TanCsc2:
      return {{"1", kCos + " " + kSin}, kSin2 + " " + kCos, kTan2, {"1", kCos2}};
    case Sec2MinusTan2:
      return {one, {kSin2, kCos2}, kCsc2, sinCos};
    case CotOverCsc:
      return {kCos, kSin2, kSec, kCos + " - 1"};
    case CosSecMinusCos2:
      return {kSin2, {kSin2, kCos2}, kCsc2, sinCos};
  }
  Stop("no such expression");
}

}  // namespace

SimplifyingProblem GenerateSimplifyingProblem(Random& random) {
  constexpr int kExpressionCount = 10;
  for (;;) {
    const int number = random.Rand(1, 30);
    if (number <= kExpressionCount) return static_cast<SimplifyingProblem>(number - 1);
  }
}

Choices BuildSimplifyingChoices(const SimplifyingProblem& problem, Random& random) {
  Choices choices{.answers = AnswersTo(problem)};
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
