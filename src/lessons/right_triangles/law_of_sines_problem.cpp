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

double TrueLength(const SinesProblem& problem) {
  return problem.side.length * std::sin(Radians(problem.facingWanted.degrees)) /
         std::sin(Radians(problem.facingGiven.degrees));
}

}  // namespace

double SinesProblem::WantedLength() const { return RoundToDecimals(TrueLength(*this), 2); }

bool SinesProblem::IsWantedLengthRounded() const {
  return IsRoundedFrom(TrueLength(*this), WantedLength());
}

double SinesProblem::TableQuotient() const {
  return RoundToDecimals(side.length / facingGiven.TableSine(), 2);
}

double SinesProblem::TableLength() const {
  return RoundToDecimals(TableQuotient() * facingWanted.TableSine(), 2);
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
  Choices choices{.answers = {NumToStr(right)}};
  const auto isTaken = [&](double length) {
    return CouldPassFor(length, right) || CouldPassFor(length, problem.TableLength()) ||
           std::ranges::count(choices.answers, Answer(NumToStr(length))) > 0;
  };
  while (std::ssize(choices.answers) < choices.AnswerBoxCount()) {
    double length = WithRandomMeasures({}, 59, random).WantedLength();
    while (isTaken(length)) ++length;
    choices.answers.push_back(NumToStr(length));
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
