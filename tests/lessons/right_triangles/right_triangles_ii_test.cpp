#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/right_triangles_ii_problem.h"

namespace trig {
namespace {

Solution Solve(const OppositeLegProblem& problem) {
  const char angle = problem.triangle.angle;
  const int hypotenuse = problem.triangle.ab;
  // The sine is shown to three places.
  return {
      {Text(hypotenuse, "sin ", angle, "=", problem.Sine()), angle == 'A' ? "side a?" : "side b?"},
      Worth(hypotenuse * problem.Sine(), hypotenuse * 0.0005)};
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

}  // namespace
}  // namespace trig
