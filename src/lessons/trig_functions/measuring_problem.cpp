#include "lessons/trig_functions/measuring_problem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/number_text.h"
#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

using enum IsoscelesProblem::Wanted;

constexpr IsoscelesProblem::Unit kUnits[] = {{"feet", "ft"}, {"meters", "m"}, {"yards", "yd"}};

double TrueLength(const IsoscelesProblem& problem, IsoscelesProblem::Wanted part) {
  const double half = Radians(problem.vertexAngle) / 2;
  return problem.equalSide * (part == Base ? 2 * std::sin(half) : std::cos(half));
}

}  // namespace

double IsoscelesProblem::Length(Wanted part) const {
  return RoundToDecimals(TrueLength(*this, part), 3);
}

bool IsoscelesProblem::IsRounded(Wanted part) const {
  return IsRoundedFrom(TrueLength(*this, part), Length(part));
}

std::optional<int> IsoscelesProblem::Places() const {
  return IsRounded(wanted) ? std::optional(3) : std::nullopt;
}

IsoscelesProblem GenerateIsoscelesProblem(Random& random) {
  return {.vertexAngle = random.Rand(10, 89),
          .equalSide = random.Rand(20, 99),
          .wanted = random.Below(2) == 0 ? Base : Altitude,
          .unit = kUnits[random.Below(std::size(kUnits))]};
}

Choices BuildIsoscelesChoices(const IsoscelesProblem& problem, Random& random) {
  const auto answer = [&](double length) {
    return Answer(Text(NumToStr(length, problem.Places()), " ", problem.unit.name));
  };
  const auto distractor = [&] { return answer((20'000 + random.Below(80'000)) / 1000.0); };

  Choices choices{.kind = ChoiceKind::FourAndNoneOfTheAbove,
                  .answers = {answer(problem.Length(Base)), answer(problem.Length(Altitude)),
                              distractor(), distractor(), distractor()},
                  .correctIndex = problem.wanted == Base ? 0 : 1};
  // No whole vertex angle makes the base and the altitude equal, so neither is ever drawn again.
  const auto first = choices.answers.begin();
  for (auto next = first; next != choices.answers.end(); ++next) {
    while (std::find(first, next, *next) != next) *next = distractor();
  }
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  // A wrong choice that could pass for the right one is drawn again, and last, so that the boxes
  // keep their order and the right answer keeps its box.
  const double right = problem.Length(problem.wanted);
  const std::span shown(choices.answers.begin(), choices.AnswerBoxCount());
  for (int index = 0; index < std::ssize(shown); ++index) {
    if (index == choices.correctIndex) continue;
    while (CouldPassFor(Val(shown[index].text), right) ||
           std::ranges::count(shown, shown[index]) > 1) {
      shown[index] = distractor();
    }
  }
  return choices;
}

}  // namespace trig
