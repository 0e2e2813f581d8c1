#include "lessons/series_probability/arithmetic_series_problem.h"

#include <optional>

#include "lessons/series_probability/sequence_choices.h"

namespace trig {
namespace {

using Kind = ArithmeticSeriesProblem::Kind;

SeriesValues LastTermAndMistakes(const ArithmeticSeriesProblem& problem) {
  const double last = problem.Last();
  const double mean = static_cast<double>(problem.Sum()) / problem.count;
  const double spare = mean / 2 - problem.first;
  return {last, last - problem.difference, last + problem.difference, mean - problem.first,
          spare == last ? last + 2 : spare};
}

}  // namespace

ArithmeticSeriesProblem GenerateArithmeticSeriesProblem(Random& random) {
  constexpr std::optional<Kind> kKinds[] = {Kind::SumFromDifference, Kind::LastFromSum,
                                            std::nullopt, Kind::SumFromLast};
  for (;;) {
    const int count = random.Rand(10, 100);
    const int first = random.Rand(-5, 4);
    // Longer series take smaller steps, so that no term has more than three digits.
    const int difference = random.Below(20) / (count / 10) + 1;
    if (const auto kind = kKinds[random.Below(4)]) return {count, first, difference, *kind};
  }
}

Choices BuildArithmeticSeriesChoices(const ArithmeticSeriesProblem& problem, Random& random) {
  random.RandomOrder(4, 4);  // unused, but which choices a stored seed gives depends on it
  return BuildSeriesChoices(
      problem.kind == Kind::LastFromSum
          ? LastTermAndMistakes(problem)
          : SumAndMistakes(problem.Sum(), problem.count, problem.first, problem.Last()),
      random);
}

}  // namespace trig
