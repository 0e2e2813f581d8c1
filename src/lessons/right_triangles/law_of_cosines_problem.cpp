#include "lessons/right_triangles/law_of_cosines_problem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/number_text.h"
#include "base/numbers.h"

namespace trig {
namespace {

CosinesProblem WithRandomMeasures(CosinesProblem problem, int largestAngle, Random& random) {
  const std::vector<int> sides = random.RandomOrder(5, 2);
  problem.first.length = sides[0] + 4;
  problem.second.length = sides[1] + 4;
  problem.angle.degrees = random.Rand(10, largestAngle);
  return problem;
}

// The third side of some other triangle.
Answer DrawDistractor(std::optional<int> places, Random& random) {
  const CosinesProblem other = WithRandomMeasures({}, 49, random);
  const double term = other.TwiceProduct() * std::cos(Radians(other.angle.degrees));
  return NumToStr(RoundTo4Decimals(std::sqrt(other.SumOfSquares() - term)), places);
}

bool AreFair(const std::vector<Answer>& answers) {
  const auto passesForRight = [&](const Answer& distractor) {
    return CouldPassFor(Val(distractor.text), Val(answers.front().text));
  };
  return !HasDuplicateAnswers(answers) &&
         std::ranges::none_of(std::span(answers).subspan(1), passesForRight);
}

}  // namespace

double CosinesProblem::WantedSquare() const {
  return RoundTo4Decimals(SumOfSquares() - CosineTerm());
}

double CosinesProblem::WantedLength() const { return RoundTo4Decimals(std::sqrt(WantedSquare())); }

bool CosinesProblem::IsLengthRounded() const {
  return angle.IsCosineRounded() || IsRoundedFrom(WantedSquare(), WantedLength() * WantedLength());
}

std::optional<int> CosinesProblem::Places() const {
  return IsLengthRounded() ? std::optional(4) : std::nullopt;
}

CosinesProblem GenerateCosinesProblem(Random& random) {
  constexpr std::string_view kLabellings[] = {"bcA", "acB", "abC"};
  const std::string_view names = kLabellings[random.Below(3)];
  return WithRandomMeasures({{names[0]}, {names[1]}, {names[2]}}, 89, random);
}

Choices BuildCosinesChoices(const CosinesProblem& problem, Random& random) {
  const std::optional<int> places = problem.Places();
  Choices choices;
  do {
    choices.answers = {NumToStr(problem.WantedLength(), places), DrawDistractor(places, random),
                       DrawDistractor(places, random), DrawDistractor(places, random)};
  } while (!AreFair(choices.answers));
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
