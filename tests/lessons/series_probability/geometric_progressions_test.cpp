#include <cmath>

#include "lessons/lesson_proof.h"
#include "lessons/series_probability/geometric_progressions_problem.h"

namespace trig {
namespace {

Solution Solve(const GeometricProgression& problem) {
  std::vector<double> a;
  std::vector<int> rounded;
  std::int64_t tenThousandths = problem.first * 10000;
  for (int n = 1; n <= 5; ++n) {
    a.push_back(std::round(static_cast<double>(tenThousandths) / 10) / 1000);
    if (tenThousandths % 10 != 0) rounded.push_back(n - 1);
    tenThousandths = tenThousandths * problem.ratioTenths / 10;
  }
  const std::optional<int> places = rounded.empty() ? std::nullopt : std::optional(3);
  const auto shown = [&](int i) { return NumToStr(a[i], places); };
  const std::string next = shown(3) + ", " + shown(4);
  Solution solution{{Text(" ", a[0], ", ", a[1], ", ", a[2], ",....")},
                    [=](const std::string& reading) { return reading == next; }};
  if (places) {
    std::vector<std::string> values;
    for (const int i : rounded) values.push_back(shown(i));
    solution.rounding = {"to three decimal places", *places, values};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(GeometricProgressions, LessonProof,
                         Row("Geometric Progressions", GenerateGeometricProgression,
                             BuildGeometricProgressionChoices, Solve));

std::string RightAnswer(const GeometricProgression& progression) {
  Random random(0);
  return BuildGeometricProgressionChoices(progression, random).answers.front().text;
}

TEST(GeometricProgressions, TheRightAnswerHasThePlainMinusOfTheWrongOnes) {
  EXPECT_EQ(RightAnswer({.first = 2, .ratioTenths = -30}), "-54, 162");
}

TEST(GeometricProgressions, HalfAThousandthRoundsUp) {
  EXPECT_EQ(RightAnswer({.first = 5, .ratioTenths = 9}), "3.645, 3.281");
}

// The bracket under the power r^(4-1)^ gathers the whole of it, up to the closing parenthesis.
TEST(GeometricProgressions, TheBracketEndsUnderThePowersLastColumn) {
  struct Case {
    const char* ratio;
    bool (*isOfKind)(int ratioTenths);
    int lastCol;
  };
  const Case cases[] = {{"whole", [](int tenths) { return tenths > 10; }, 33},
                        {"negative", [](int tenths) { return tenths < 0; }, 34},
                        {"in tenths", [](int tenths) { return tenths > 0 && tenths < 10; }, 34}};
  for (const Case& c : cases) {
    const int seed = SeedOf(GenerateGeometricProgression, [&](const GeometricProgression& problem) {
      return c.isOfKind(problem.ratioTenths);
    });
    const auto inkAtEachWait = [&](int col) {
      return ExampleInkAtEachWait("Geometric Progressions", seed, {.row = 11, .col = col});
    };
    const std::vector<bool> last = inkAtEachWait(c.lastCol);
    const std::vector<bool> beyond = inkAtEachWait(c.lastCol + 1);
    bool bracketed = false;
    for (size_t wait = 0; wait < last.size(); ++wait) bracketed |= last[wait] && !beyond[wait];
    EXPECT_TRUE(bracketed) << c.ratio << " ratio, seed " << seed;
  }
}

}  // namespace
}  // namespace trig
