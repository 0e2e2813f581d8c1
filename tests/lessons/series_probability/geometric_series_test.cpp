#include "engine/surfaces.h"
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

// However long the sum, the right line of its frame stands in the last column, clear of the edge.
TEST(GeometricSeries, TheSumsFrameKeepsTheMargin) {
  for (const int length : {7, 8, 9}) {
    const int seed = SeedOf(
        GenerateGeometricSeriesProblem,
        [&](const GeometricSeriesProblem& problem) { return Len(Text(problem.Sum())) == length; });
    const auto inked = [&](int col) {
      return ExampleLeavesInk("Geometric Series", seed, {.row = 16, .col = col});
    };
    EXPECT_TRUE(inked(gRightMarginCol)) << length << " characters";
    EXPECT_FALSE(inked(gRightMarginCol + 1)) << length << " characters";
  }
}

}  // namespace
}  // namespace trig
