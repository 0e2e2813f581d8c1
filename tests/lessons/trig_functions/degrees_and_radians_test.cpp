#include <numbers>
#include <numeric>

#include "lessons/lesson_proof.h"
#include "lessons/trig_functions/degrees_and_radians_problem.h"

namespace trig {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

Solution Solve(const ConversionProblem& problem) {
  if (problem.wanted == ConversionProblem::Wanted::Radians) {
    return {{Text(problem.Degrees(), " degrees = ? radians")},
            Worth(problem.Degrees() / kDegreesPerRadian)};
  }
  const int divisor = std::gcd(problem.twelfths, 12);
  const std::string angle = Text("(", problem.twelfths / divisor, "π)/(", 12 / divisor, ")");
  return {{angle + " radians = ? degrees"}, Worth(Evaluate(angle) * kDegreesPerRadian)};
}

INSTANTIATE_TEST_SUITE_P(DegreesAndRadians, LessonProof,
                         Row("Degrees and Radians", GenerateConversionProblem,
                             BuildConversionChoices, Solve));

}  // namespace
}  // namespace trig
