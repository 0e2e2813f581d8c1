#include <cmath>

#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/law_of_sines_problem.h"

namespace trig {
namespace {

using testing::HasSubstr;

// By dropping the height from the third vertex, which both sides reach.
Solution Solve(const SinesProblem& problem) {
  const auto [side, first, second] = problem;
  const double height = side.length * std::cos(Radians(90 - first.degrees));
  const double length = height / std::cos(Radians(90 - second.degrees));
  Solution solution{{Text(side.name, " = ", side.length),
                     Text("∠", first.name, " = ", first.degrees, "°∠", ToUpper(Text(side.name)),
                          " = ", second.degrees, "°"),
                     first.name == 'A' ? "Find a" : "Find b"},
                    Worth(length, 0.00501)};
  if (std::abs(100 * length - std::round(100 * length)) > 1e-6) {
    solution.rounding = {"to two decimal places", 2, {NumToStr(length, 2)}};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(LawOfSines, LessonProof,
                         Row("Law of Sines", GenerateSinesProblem, BuildSinesChoices, Solve));

// The sine stays a term to the end, so that only the calculator's value is rounded.
TEST(LawOfSines, TheExampleRoundsOnceAtTheEnd) {
  const int seed = SeedOf(GenerateSinesProblem, [](const SinesProblem& problem) {
    return problem.side.name == 'c' && problem.side.length == 7 &&
           problem.facingWanted.degrees == 12 && problem.facingGiven.degrees == 23;
  });
  const std::string text = AllText(WalkLesson("Law of Sines", Section::Example, seed));
  EXPECT_THAT(text, HasSubstr("(a)/(sin A) = (c)/(sin C)"));
  EXPECT_THAT(text, HasSubstr("by sin 12°.\nsin 12°·\n·sin 12°\n"));
  EXPECT_THAT(text, HasSubstr("A calculator gives 3.7247... for the right side, or 3.72 to two "
                              "decimal places.\n≈3.72\n"));
}

// Working from a four-place table, rounding at each stage, may miss the right choice by a
// hundredth, but no wrong choice comes as near.
TEST(LawOfSines, WhatATableGivesIsNearestToTheRightChoice) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    const SinesProblem problem = GenerateSinesProblem(random);
    const std::vector<Answer> answers = BuildSinesChoices(problem, random).answers;
    const auto hundredthsOff = [&](const Answer& answer, double length) {
      return std::abs(Nearest(100 * (Val(answer.text) - length)));
    };
    for (size_t wrong = 1; wrong < answers.size(); ++wrong) {
      EXPECT_GT(hundredthsOff(answers[wrong], problem.WantedLength()), 1) << "seed " << seed;
      EXPECT_GT(hundredthsOff(answers[wrong], problem.TableLength()),
                hundredthsOff(answers.front(), problem.TableLength()))
          << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace trig
