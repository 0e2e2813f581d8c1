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
    // The worked example divides and multiplies by sines from a four-place table, to two places.
    const auto hundredths = [](double x) { return RoundToDecimals(x, 2); };
    const auto tableSine = [](int degrees) { return RoundTo4Decimals(std::sin(Radians(degrees))); };
    const double worked =
        hundredths(hundredths(side.length / tableSine(second.degrees)) * tableSine(first.degrees));
    solution.rounding = {"to two decimal places", {NumToStr(worked)}};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(LawOfSines, LessonProof,
                         Row("Law of Sines", GenerateSinesProblem, BuildSinesChoices, Solve));

TEST(LawOfSines, TheExampleTakesSinesOfAnglesFromTheTable) {
  const int seed = SeedOf(GenerateSinesProblem, [](const SinesProblem& problem) {
    return problem.side.name == 'b' && problem.side.length == 7 &&
           problem.facingWanted.degrees == 30 && problem.facingGiven.degrees == 20;
  });
  const std::string text = AllText(WalkLesson("Law of Sines", Section::Example, seed));
  EXPECT_THAT(text, HasSubstr("(a)/(sin A) = (b)/(sin B)"));
  EXPECT_THAT(text, testing::ContainsRegex("20° is .342.\n.*\n20.47\n.*30° is .5.\n.*\n10.24\n"));
}

// The worked result, from table sines, may miss the right choice by a hundredth.
TEST(LawOfSines, TheWorkedResultIsNearestToTheRightChoice) {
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
