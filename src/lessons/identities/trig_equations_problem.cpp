#include "lessons/identities/trig_equations_problem.h"

#include <algorithm>
#include <array>

#include "base/exact_value.h"
#include "base/text.h"

namespace trig {
namespace {

using Function = TrigEquation::Function;
using Linear = TrigEquation::Linear;

// The characters that fit in an answer box.
constexpr int kLongestChoice = 34;

struct TrigPair {
  int degrees;
  double value;
  bool operator==(const TrigPair&) const = default;
};

// For each function, every angle at which its value is a whole number of halves, in order. Tangent
// and cotangent have only six, so two of theirs stand twice and are drawn twice as often.
constexpr int kPairCount = 8;
constexpr TrigPair kTrigPairs[][kPairCount] = {
    {{0, 0}, {30, .5}, {90, 1}, {150, .5}, {180, 0}, {210, -.5}, {270, -1}, {330, -.5}},
    {{0, 1}, {60, .5}, {90, 0}, {120, -.5}, {180, -1}, {240, -.5}, {270, 0}, {300, .5}},
    {{0, 0}, {45, 1}, {45, 1}, {135, -1}, {180, 0}, {225, 1}, {315, -1}, {315, -1}},
    {{45, 1}, {90, 0}, {135, -1}, {135, -1}, {225, 1}, {225, 1}, {270, 0}, {315, -1}},
};

const auto& PairsOf(Function function) { return kTrigPairs[static_cast<int>(function)]; }

std::vector<TrigPair> DistinctPairsOf(Function function) {
  std::vector<TrigPair> pairs;
  std::ranges::unique_copy(PairsOf(function), std::back_inserter(pairs));
  return pairs;
}

std::string AngleToRadianText(int degrees) {
  if (degrees == 0) return "0";
  const auto [numerator, denominator] = PiTerm({degrees, 180});
  return denominator.empty() ? numerator : numerator + "/" + denominator;
}

void AppendAngle(std::string& list, int degrees) {
  list += Text(list.empty() ? "" : ", ", AngleToRadianText(degrees));
}

// Raising a sine or cosine by one may take it out of range, so that it has no solution.
std::array<double, 2> DrawValues(Function function, Random& random) {
  const bool isBounded = function == Function::Sin || function == Function::Cos;
  std::array<double, 2> values;
  for (double& value : values) value = PairsOf(function)[random.Below(kPairCount)].value;
  for (double& value : values) {
    if (random.Rnd() < 0.4f && isBounded) value += 1;
  }
  return values;
}

enum class RightSide { Kept, DrawnButZero, Zero };

Linear DrawLinear(double value, RightSide rightSide, Random& random) {
  Linear linear{};
  do {
    linear.coefficient = random.Rand(1, 5);
    const int drawn = rightSide == RightSide::Zero ? 0 : random.Rand(-5, 5);
    linear.rightSide = rightSide == RightSide::Kept ? drawn : 0;
    linear.constant = random.Rand(-5, 5);
  } while (linear.Value() != value);
  return linear;
}

// The solutions, and then four lists of the function's angles that tend to grow longer.
std::vector<std::string> DrawAngleLists(const TrigEquation& equation, Random& random) {
  constexpr float kChances[] = {0.2f, 0.3f, 0.4f, 0.5f};
  std::vector<std::string> lists = {equation.Solutions(), "", "", "", ""};
  random.RandomOrder(4, 4);  // unused, but the lists of a seed depend on its being drawn
  for (const TrigPair& pair : DistinctPairsOf(equation.function)) {
    for (size_t i = 0; i < std::size(kChances); ++i) {
      if (random.Rnd() < kChances[i]) AppendAngle(lists[i + 1], pair.degrees);
    }
  }
  return lists;
}

std::vector<Answer> DrawAnswers(const TrigEquation& equation, Random& random) {
  for (;;) {
    std::vector<std::string> lists = DrawAngleLists(equation, random);
    if (HasDuplicateStrings(lists)) continue;
    // At most one list is empty; the last is the spare that takes its place.
    const std::string spare = lists.back();
    lists.pop_back();
    std::ranges::replace(lists, "", spare);
    if (std::ranges::all_of(lists, [](const auto& list) { return Len(list) <= kLongestChoice; })) {
      return {lists.begin(), lists.end()};
    }
  }
}

}  // namespace

std::string_view TrigEquation::FunctionName() const {
  constexpr std::string_view kNames[] = {"sin", "cos", "tan", "cot"};
  return kNames[static_cast<int>(function)];
}

bool TrigEquation::operator==(const TrigEquation& other) const {
  if (function != other.function || second.has_value() != other.second.has_value()) return false;
  return second ? Expanded() == other.Expanded() : first == other.first;
}

TrigEquation::Quadratic TrigEquation::Expanded() const {
  const Linear& other = second.value();
  return {.squared = first.coefficient * other.coefficient,
          .linear = first.constant * other.coefficient + first.coefficient * other.constant,
          .constant = first.constant * other.constant};
}

std::string TrigEquation::Solutions() const {
  std::string list;
  for (const auto& [degrees, value] : DistinctPairsOf(function)) {
    if (value == first.Value() || (second && value == second->Value())) AppendAngle(list, degrees);
  }
  return list;
}

TrigEquation GenerateTrigEquation(Random& random) {
  for (;;) {
    const auto function = static_cast<Function>(random.Below(4));
    const auto [firstValue, secondValue] = DrawValues(function, random);
    const bool isLinear = random.Below(2) == 0;
    if (isLinear) return {function, DrawLinear(firstValue, RightSide::Kept, random), {}};

    const Linear first = DrawLinear(firstValue, RightSide::DrawnButZero, random);
    const Linear second = DrawLinear(secondValue, RightSide::Zero, random);
    // A square alone leaves nothing to factor.
    if (firstValue != 0 || secondValue != 0) return {function, first, second};
  }
}

Choices BuildSolutionChoices(const TrigEquation& equation, Random& random) {
  Choices choices{.kind = ChoiceKind::FourAndNoneOfTheAbove,
                  .answers = DrawAnswers(equation, random),
                  .correctIndex = equation.Solutions().empty() ? kNoneOfTheAbove : 0,
                  .noneOfTheAboveText = std::string(kNoSolution)};
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
