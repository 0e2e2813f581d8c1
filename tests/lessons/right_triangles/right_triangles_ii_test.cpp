#include <cmath>

#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/right_triangles_ii_problem.h"

namespace trig {
namespace {

Solution Solve(const OppositeLegProblem& problem) {
  const char angle = problem.triangle.angle;
  const int hypotenuse = problem.triangle.ab;
  // The sine is shown to three places.
  const double thousandths = std::round(1000.0 * problem.Leg() / hypotenuse);
  const double sine = thousandths / 1000;
  const bool rounded = thousandths * hypotenuse != 1000 * problem.Leg();
  Solution solution{{Text(hypotenuse, "sin ", angle, rounded ? "≈" : "=", sine),
                     Text("side ", problem.LegName())},
                    Worth(hypotenuse * sine, hypotenuse * 0.0005)};
  if (rounded) solution.rounding = {"to the nearest integer?", 0, {NumToStr(problem.Leg())}};
  return solution;
}

INSTANTIATE_TEST_SUITE_P(RightTrianglesII, LessonProof,
                         Row("Right Triangles II", GenerateOppositeLegProblem,
                             BuildOppositeLegChoices, Solve));

TEST(RightTrianglesII, DistractorsKeepApartAndWithinTheHypotenuse) {
  const auto answersFor = [](RightTriangle triangle) {
    Random random(0);
    return BuildOppositeLegChoices({triangle}, random).answers;
  };
  using Answers = std::vector<Answer>;
  EXPECT_EQ(answersFor({'A', 3, 4, 5}), (Answers{{"3"}, {"5"}, {"4"}, {"1"}}));
  EXPECT_EQ(answersFor({'B', 7, 24, 25}), (Answers{{"24"}, {"8"}, {"25"}, {"12"}}));
}

// The product and the letter change sides, so the line reads: letter, "=", result.
TEST(RightTrianglesII, TheExampleEndsWithTheLetterAloneOnTheLeft) {
  for (const auto& [angle, leg] : {std::pair{'A', 6}, std::pair{'B', 12}}) {
    SCOPED_TRACE(leg);
    const int seed = SeedOf(GenerateOppositeLegProblem, [&](const OppositeLegProblem& problem) {
      return problem.triangle.angle == angle && problem.Leg() == leg && problem.triangle.ab < 15;
    });
    EXPECT_THAT(AllText(WalkLesson("Right Triangles II", Section::Example, seed)),
                testing::HasSubstr(Text("\n", leg, "\n")));
    const auto inked = [&](CellBlock cells) {
      return ExampleLeavesInk("Right Triangles II", seed, cells);
    };
    EXPECT_TRUE(inked({.row = 16, .col = 14}) && inked({.row = 16, .col = 16})) << "letter, =";
    EXPECT_TRUE(inked({.row = 16, .col = 18, .width = Len(Text(leg))})) << "the result";
    EXPECT_FALSE(inked({.row = 16, .col = 15})) << "between the letter and =";
    EXPECT_FALSE(inked({.row = 15, .col = 1, .width = 11, .height = 3})) << "the left side";
    EXPECT_FALSE(inked({.row = 15, .col = 22, .width = 19, .height = 3})) << "the right side";
    EXPECT_FALSE(inked({.row = 18, .col = 1, .width = 40})) << "the product's row";
  }
}

}  // namespace
}  // namespace trig
