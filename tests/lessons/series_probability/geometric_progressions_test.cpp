#include <cmath>

#include "lessons/lesson_proof.h"
#include "lessons/series_probability/geometric_progressions_problem.h"

namespace trig {
namespace {

Solution Solve(const GeometricProgression& problem) {
  std::vector<std::string> a;
  std::int64_t tenThousandths = problem.first * 10000;
  for (int n = 1; n <= 5; ++n) {
    a.push_back(NumToStr(std::round(static_cast<double>(tenThousandths) / 10) / 1000));
    tenThousandths = tenThousandths * problem.ratioTenths / 10;
  }
  return {{Text("the sequence ", a[0], ", ", a[1], ", ", a[2], ",....")},
          [=](const std::string& reading) { return reading == a[3] + ", " + a[4]; }};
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

}  // namespace
}  // namespace trig
