#include "lessons/lesson_proof.h"
#include "lessons/series_probability/geometric_series_problem.h"

namespace trig {
namespace {

Solution Solve(const GeometricSeriesProblem& problem) {
  double sum = 0;
  double term = problem.first;
  for (int n = 1; n <= problem.count; ++n, term *= problem.ratio) sum += term;
  return {{Text("the first ", problem.count, " terms"),
           Text("first term is ", problem.first, ", and the common ratio is ", problem.ratio, ".")},
          Worth(sum)};
}

INSTANTIATE_TEST_SUITE_P(GeometricSeries, LessonProof,
                         Row("Geometric Series", GenerateGeometricSeriesProblem,
                             BuildGeometricSeriesChoices, Solve));

TEST(GeometricSeries, TheLongestSumStaysOnItsLine) {
  const int seed =
      SeedOf(GenerateGeometricSeriesProblem,
             [](const GeometricSeriesProblem& problem) { return Len(Text(problem.Sum())) == 9; });
  EXPECT_FALSE(ExampleLeavesInk("Geometric Series", seed, {.row = 17, .col = 1, .width = 9}));
}

}  // namespace
}  // namespace trig
