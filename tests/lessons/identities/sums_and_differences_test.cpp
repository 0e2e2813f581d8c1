#include <cmath>
#include <set>
#include <tuple>

#include "base/numbers.h"
#include "lessons/identities/sums_and_differences_problem.h"
#include "lessons/lesson_proof.h"

namespace trig {
namespace {

Solution Solve(const AngleSumProblem& problem) {
  const bool sine = problem.function == SineOrCosine::Sine;
  const bool sum = problem.operation == AngleSumProblem::Operation::Sum;
  const int angle = problem.angleA + (sum ? problem.angleB : -problem.angleB);
  const char* const formula =
      sine ? sum ? "sin (A+B) = sin A·cos B + cos A·sin B" : "sin (A-B) = sin A·cos B - cos A·sin B"
      : sum ? "cos (A+B) = cos A·cos B - sin A·sin B"
            : "cos (A-B) = cos A·cos B + sin A·sin B";
  return {{Text(sine ? "Find sin (" : "Find cos (", angle, ")"), formula},
          Worth(sine ? std::sin(Radians(angle)) : std::cos(Radians(angle)))};
}

INSTANTIATE_TEST_SUITE_P(SumsAndDifferences, LessonProof,
                         Row("Sums and Differences", GenerateAngleSumProblem, BuildAngleSumChoices,
                             Solve));

// The fractions that the worked example prints, in order.
std::vector<double> WorkedValues(int seed) {
  std::vector<double> values;
  const Walk walk = WalkLesson("Sums and Differences", Section::Example, seed);
  for (const std::string& step : Split(AllText(walk), '\n')) {
    if (step.find(")/(") != step.npos) values.push_back(Evaluate(Split(step, '=').back()));
  }
  return values;
}

// A statement does not show the two angles, so the sweep cannot tell these examples apart.
TEST(SumsAndDifferences, EveryPairOfAnglesIsWorkedOutRightly) {
  std::set<std::tuple<SineOrCosine, bool, int, int>> seen;
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    const AngleSumProblem problem = GenerateAngleSumProblem(random);
    if (!seen.emplace(problem.function, problem.IsSum(), problem.angleA, problem.angleB).second) {
      continue;
    }
    const double a = Radians(problem.angleA);
    const double b = Radians(problem.angleB);
    const double angle = problem.IsSum() ? a + b : a - b;
    const std::vector<double> expected =
        problem.function == SineOrCosine::Sine
            ? std::vector{sin(a),          cos(b),          cos(a),    sin(b),
                          sin(a) * cos(b), cos(a) * sin(b), sin(angle)}
            : std::vector{cos(a),          cos(b),          sin(a),    sin(b),
                          cos(a) * cos(b), sin(a) * sin(b), cos(angle)};
    ASSERT_THAT(WorkedValues(seed), testing::Pointwise(testing::DoubleNear(1e-9), expected))
        << "seed " << seed;
  }
  EXPECT_EQ(seen.size(), 264);
}

TEST(SumsAndDifferences, AnglesEndingInFiveAreThinnedOut) {
  double endingInFive = 0;
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    endingInFive += GenerateAngleSumProblem(random).Angle() % 10 == 5;
  }
  EXPECT_NEAR(endingInFive / kSeedCount, 0.44, 0.02);
}

}  // namespace
}  // namespace trig
