#include <cmath>

#include "base/numbers.h"
#include "engine/surfaces.h"
#include "lessons/identities/double_angle_problem.h"
#include "lessons/lesson_proof.h"

namespace trig {
namespace {

Solution Solve(const DoubleAngleProblem& problem) {
  const bool sine = problem.function == SineOrCosine::Sine;
  const int angle = 2 * problem.angle;
  return {{Text(sine ? "sin " : "cos ", angle, " = ?")},
          Worth(sine ? std::sin(Radians(angle)) : std::cos(Radians(angle)))};
}

INSTANTIATE_TEST_SUITE_P(DoubleAngleFormulas, LessonProof,
                         Row("Double Angle Formulas", GenerateDoubleAngleProblem,
                             BuildDoubleAngleChoices, Solve));

const std::string kTitle = "Double Angle Formulas";

int SeedFor(SineOrCosine function, int angle) {
  return SeedOf(GenerateDoubleAngleProblem, [=](const DoubleAngleProblem& problem) {
    return problem.function == function && problem.angle == angle;
  });
}

// The steps of the worked example that print nothing but a number.
std::vector<double> WorkedValues(int seed) {
  std::vector<double> values;
  for (const std::string& step : Split(AllText(WalkLesson(kTitle, Section::Example, seed)), '\n')) {
    if (step.find_first_of("0123456789") != step.npos && step.find(' ') == step.npos) {
      values.push_back(Evaluate(step));
    }
  }
  return values;
}

TEST(DoubleAngleFormulas, EveryAngleIsWorkedOutRightly) {
  const auto are = [](std::vector<double> values) {
    return testing::Pointwise(testing::DoubleNear(1e-9), values);
  };
  for (const double angle : {30, 45, 60, 90, 120, 135, 150}) {
    SCOPED_TRACE(angle);
    const double s = std::sin(Radians(angle));
    const double c = std::cos(Radians(angle));
    EXPECT_THAT(WorkedValues(SeedFor(SineOrCosine::Sine, angle)),
                are({angle, angle, angle, s, c, 2 * s * c}));
    const int seed = SeedFor(SineOrCosine::Cosine, angle);
    EXPECT_THAT(WorkedValues(seed), are({angle, c, s, c * c, s * s, c * c - s * s, 2 * angle}));
    EXPECT_FALSE(ExampleLeavesInk(kTitle, seed, {.row = 8, .col = 15, .width = 26, .height = 11}));
  }
}

// The choices for cos 180 include both 1 and -1.
TEST(DoubleAngleFormulas, TheRaisedMinusOfAChoiceIsAHeavyStroke) {
  const int seed = SeedFor(SineOrCosine::Cosine, 90);
  const int box = WalkLesson(kTitle, Section::Problem, seed).right.front() - 'A' + 1;
  int blackPixels = 0;
  WalkLesson(kTitle, Section::Problem, seed, [&](int) {
    const Canvas& canvas = picAnswer(box).canvas();
    blackPixels = 0;
    for (int x = 4 * gColWidth; x < 5 * gColWidth; ++x) {
      for (int y = 20; y < 60; ++y) blackPixels += canvas.Pixel({x, y}) == kBlack;
    }
  });
  EXPECT_GE(blackPixels, 30);
}

}  // namespace
}  // namespace trig
