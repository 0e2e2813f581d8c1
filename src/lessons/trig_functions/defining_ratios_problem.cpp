#include "lessons/trig_functions/defining_ratios_problem.h"

#include <algorithm>

#include "base/text.h"

namespace trig {
namespace {

struct Candidate {
  std::string text;
  std::string value;
};

std::vector<Candidate> Candidates(RatioProblem::Wanted wanted) {
  std::vector<Candidate> candidates;
  if (wanted == RatioProblem::Wanted::Value) {
    for (const char* value : {"a/b", "a/c", "b/a", "b/c", "c/a", "c/b"}) {
      candidates.push_back({value, value});
    }
    return candidates;
  }
  for (const char angle : {'A', 'B'}) {
    for (const RatioDefinition& definition : kRatioDefinitions) {
      const RatioOfAngle ratio{definition, angle};
      candidates.push_back({ratio.Name(), ratio.Value()});
    }
  }
  return candidates;
}

}  // namespace

std::string RatioOfAngle::Letter(SideRole side) const {
  if (side == SideRole::Hypotenuse) return "c";
  return (side == SideRole::Opposite) == (angle == 'A') ? "a" : "b";
}

std::string RatioOfAngle::Name() const { return Text(definition.abbreviation, " ", angle); }

std::string RatioOfAngle::Value() const { return Text(Numerator(), "/", Denominator()); }

RatioOfAngle RatioOfAngle::SeenFrom(char viewpoint) const {
  const auto hasThisValue = [&](const RatioDefinition& other) {
    return RatioOfAngle{other, viewpoint}.Value() == Value();
  };
  return {*std::ranges::find_if(kRatioDefinitions, hasThisValue), viewpoint};
}

bool RatioProblem::operator==(const RatioProblem& other) const {
  if (wanted != other.wanted) return false;
  return wanted == Wanted::Value ? ratio == other.ratio : ratio.Value() == other.ratio.Value();
}

RatioProblem GenerateRatioProblem(Random& random) {
  using enum RatioProblem::Wanted;
  return {.wanted = random.Below(2) == 0 ? Value : Name,
          .ratio = {.definition = kRatioDefinitions[random.Below(kRatioDefinitions.size())],
                    .angle = random.Below(2) == 0 ? 'A' : 'B'}};
}

// Two names share each value, so a draw that offers the other one is made again.
Choices BuildRatioChoices(const RatioProblem& problem, Random& random) {
  const RatioOfAngle& ratio = problem.ratio;
  const Answer right = problem.wanted == RatioProblem::Wanted::Value ? ratio.Value() : ratio.Name();
  const std::vector<Candidate> candidates = Candidates(problem.wanted);
  while (true) {
    Choices choices{.kind = ChoiceKind::FiveBoxes};
    int withTheValue = 0;
    for (const int number : random.RandomOrder(std::ssize(candidates), kMaxAnswerBoxes)) {
      const Candidate& candidate = candidates[number - 1];
      if (candidate.value == ratio.Value()) {
        ++withTheValue;
        choices.correctIndex = std::ssize(choices.answers);
      }
      choices.answers.push_back(candidate.text);
    }
    if (withTheValue == 1 && choices.answers[choices.correctIndex] == right) return choices;
  }
}

}  // namespace trig
