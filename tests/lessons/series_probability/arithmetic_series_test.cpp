#include "lessons/lesson_proof.h"
#include "lessons/series_probability/arithmetic_series_problem.h"

namespace trig {
namespace {

using Problem = ArithmeticSeriesProblem;
using enum Problem::Kind;

Solution Solve(const Problem& problem) {
  int last = problem.first;
  int sum = last;
  for (int n = 2; n <= problem.count; ++n) {
    last += problem.difference;
    sum += last;
  }

  const std::string first = Text("the first term is ", problem.first);
  if (problem.kind == LastFromSum) {
    return {{Text("Find term ", problem.count, " "),
             Text(first, " and the sum of the first ", problem.count, " terms is ", sum, ".")},
            Worth(last)};
  }
  return {{Text("Find the sum of the first ", problem.count, " terms"),
           problem.kind == SumFromLast
               ? Text(first, " and term ", problem.count, " is ", last, ".")
               : Text(first, ", and the common difference is ", problem.difference, ".")},
          Worth(sum)};
}

INSTANTIATE_TEST_SUITE_P(ArithmeticSeries, LessonProof,
                         Row("Arithmetic Series", GenerateArithmeticSeriesProblem,
                             BuildArithmeticSeriesChoices, Solve));

TEST(ArithmeticSeries, TheSpareForASumOfZeroIsNotTheRightTerm) {
  Random random(0);
  const Problem minusFiveToFive{.count = 11, .first = -5, .difference = 1, .kind = LastFromSum};
  EXPECT_EQ(BuildArithmeticSeriesChoices(minusFiveToFive, random).answers.back().text, "7");
}

TEST(ArithmeticSeries, OneDigitReplacesBothLetterAndSubscript) {
  const auto expectOnlyADigit = [](Problem::Kind kind, int (Problem::*value)() const, int col) {
    const int seed = SeedOf(GenerateArithmeticSeriesProblem, [&](const Problem& problem) {
      return problem.kind == kind && Len(Text((problem.*value)())) == 1;
    });
    EXPECT_FALSE(ExampleLeavesInk("Arithmetic Series", seed, {.row = 16, .col = col}));
    EXPECT_TRUE(ExampleLeavesInk("Arithmetic Series", seed, {.row = 16, .col = col + 1}));
  };
  expectOnlyADigit(SumFromDifference, &Problem::Last, 27);
  expectOnlyADigit(LastFromSum, &Problem::Sum, 10);
}

}  // namespace
}  // namespace trig
