#include <cmath>
#include <numbers>

#include "lessons/lesson_proof.h"
#include "lessons/trig_functions/measuring_problem.h"

namespace trig {
namespace {

using testing::HasSubstr;

constexpr char kTitle[] = "Measuring With Trigonometry";

// By the law of cosines and Pythagoras.
double WantedLength(const IsoscelesProblem& problem) {
  const double side = problem.equalSide;
  const double base =
      side * std::sqrt(2 - 2 * std::cos(problem.vertexAngle * std::numbers::pi / 180));
  const double altitude = std::sqrt(side * side - base * base / 4);
  return problem.wanted == IsoscelesProblem::Wanted::Base ? base : altitude;
}

// Only the correctly rounded length is right.
Solution Solve(const IsoscelesProblem& problem) {
  const bool wantsBase = problem.wanted == IsoscelesProblem::Wanted::Base;
  const std::string unit = Text(" ", problem.unit.name);
  const double length = WantedLength(problem);
  Solution solution{{Text(problem.vertexAngle, " degrees"), Text(problem.equalSide, unit),
                     wantsBase ? "length of the base" : "length of the altitude"},
                    Worth(length, 0.0005, unit)};
  const double thousandths = length * 1000;
  if (std::abs(thousandths - std::round(thousandths)) > 1e-6) {
    solution.rounding = {"to three decimal places?", 3, {NumToStr(length, 3)}};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(Measuring, LessonProof,
                         Row(kTitle, GenerateIsoscelesProblem, BuildIsoscelesChoices, Solve));

// A student who works from a four-place table ends a thousandth or two away.
TEST(Measuring, NoWrongChoiceIsWithinAHundredthOfTheLength) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    const IsoscelesProblem problem = GenerateIsoscelesProblem(random);
    const Choices choices = BuildIsoscelesChoices(problem, random);
    for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
      if (box == choices.CorrectBox()) continue;
      ASSERT_GT(std::abs(Val(choices.InBox(box).text) - WantedLength(problem)), 0.01)
          << "seed " << seed << ", box " << AnswerLetter(box);
    }
  }
}

TEST(Measuring, TheExampleEndsAtWhatACalculatorGives) {
  const int seed = SeedOf(GenerateIsoscelesProblem, [](const IsoscelesProblem& problem) {
    return problem.vertexAngle == 41 && problem.equalSide == 57 &&
           problem.wanted == IsoscelesProblem::Wanted::Base;
  });
  EXPECT_THAT(AllText(WalkLesson(kTitle, Section::Example, seed)),
              HasSubstr("x = 2·57·sin 20.5°\nx ≈ 39.924 "));
}

TEST(Measuring, PromisesTheAnglesThatItTeaches) {
  EXPECT_THAT(AllText(WalkLesson(kTitle, Section::Concept, 0)),
              HasSubstr("common angles (30°, 45°, and 60°)"));
}

}  // namespace
}  // namespace trig
