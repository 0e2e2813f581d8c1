#include "lessons/series_probability/geometric_series_problem.h"

#include <cmath>

#include "lessons/series_probability/sequence_choices.h"

namespace trig {
namespace {

double DrawRatio(Random& random) {
  const double ratio = random.Rand(1, 20) / 4.0;
  return ratio == 1 ? DrawRatio(random) : ratio;
}

double DrawFirstTerm(Random& random) {
  const double first = random.Below(10) / 2.0;
  return first == 0 ? DrawFirstTerm(random) : first;
}

bool HasAtMostTwoDecimals(double x) { return x * 100 == std::floor(x * 100); }

}  // namespace

GeometricSeriesProblem GenerateGeometricSeriesProblem(Random& random) {
  for (;;) {
    const GeometricSeriesProblem drawn{
        .count = random.Rand(5, 9), .ratio = DrawRatio(random), .first = DrawFirstTerm(random)};
    if (HasAtMostTwoDecimals(drawn.Sum())) return drawn;
  }
}

Choices BuildGeometricSeriesChoices(const GeometricSeriesProblem& problem, Random& random) {
  const int n = problem.count;
  return BuildSeriesChoices(SumAndMistakes(problem.Sum(), n, problem.first, problem.Term(n)),
                            random);
}

}  // namespace trig
