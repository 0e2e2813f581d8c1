#include "lessons/right_triangles/law_of_sines_problem.h"

#include <algorithm>

#include "base/number_text.h"

namespace trig {
namespace {

SinesProblem WithRandomMeasures(SinesProblem problem, int largestAngle, Random& random) {
  problem.side.length = random.Rand(5, 9);
  problem.facingWanted.degrees = random.Rand(10, largestAngle);
  problem.facingGiven.degrees = random.Rand(10, largestAngle);
  return problem;
}

}  // namespace

double SinesProblem::TrueLength() const {
  return side.length * std::sin(Radians(facingWanted.degrees)) /
         std::sin(Radians(facingGiven.degrees));
}

double SinesProblem::WantedLength() const { return RoundToDecimals(TrueLength(), 2); }

bool SinesProblem::IsWantedLengthRounded() const {
  return IsRoundedFrom(TrueLength(), WantedLength());
}

std::optional<int> SinesProblem::Places() const {
  return IsWantedLengthRounded() ? std::optional(2) : std::nullopt;
}

double SinesProblem::TableLength() const {
  const double quotient = RoundToDecimals(side.length / facingGiven.TableSine(), 2);
  return RoundToDecimals(quotient * facingWanted.TableSine(), 2);
}

SinesProblem GenerateSinesProblem(Random& random) {
  constexpr std::string_view kLabellings[] = {"bAB", "cBC", "cAC"};
  SinesProblem problem;
  do {
    const std::string_view names = kLabellings[random.Below(3)];
    problem = WithRandomMeasures({{names[0]}, {names[1]}, {names[2]}}, 39, random);
  } while (problem.facingWanted.degrees == problem.facingGiven.degrees);
  return problem;
}

Choices BuildSinesChoices(const SinesProblem& problem, Random& random) {
  const double right = problem.WantedLength();
  const auto shown = [places = problem.Places()](double length) {
    return Answer(NumToStr(length, places));
  };
  Choices choices{.answers = {shown(right)}};
  const auto isTaken = [&](double length) {
    return CouldPassFor(length, right) || CouldPassFor(length, problem.TableLength()) ||
           std::ranges::count(choices.answers, shown(length)) > 0;
  };
  while (std::ssize(choices.answers) < choices.AnswerBoxCount()) {
    double length = WithRandomMeasures({}, 59, random).WantedLength();
    while (isTaken(length)) ++length;
    choices.answers.push_back(shown(length));
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
