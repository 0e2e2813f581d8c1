#include "lessons/lesson_proof.h"
#include "lessons/series_probability/arithmetic_progressions_problem.h"

namespace trig {
namespace {

Solution Solve(const ArithmeticProgression& problem) {
  std::vector<int> a = {problem.first};
  while (a.size() < 7) a.push_back(a.back() + problem.difference);
  const std::string next = Text(a[4], ",", a[5], ",", a[6]);
  return {{Text("the sequence ", a[0], ",", a[1], ",", a[2], ",", a[3], ",....")},
          [=](const std::string& reading) { return reading == next; }};
}

INSTANTIATE_TEST_SUITE_P(ArithmeticProgressions, LessonProof,
                         Row("Arithmetic Progressions", GenerateArithmeticProgression,
                             BuildArithmeticProgressionChoices, Solve));

}  // namespace
}  // namespace trig
