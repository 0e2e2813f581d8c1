#include <cmath>
#include <set>

#include "base/numbers.h"
#include "lessons/identities/sums_and_differences_problem.h"
#include "lessons/lesson_proof.h"

namespace trig {
namespace {

Solution Solve(const AngleSumProblem& problem) {
  const bool sine = problem.function == SineOrCosine::Sine;
  const bool sum = problem.operation == AngleSumProblem::Operation::Sum;
  const int angle = problem.angleA + (sum ? problem.angleB : -problem.angleB);
  const char* const formula = sine  ? sum ? "sin (A+B) = sin A·cos B + cos A·sin B"
                                          : "sin (A-B) = sin A·cos B - cos A·sin B"
                              : sum ? "cos (A+B) = cos A·cos B - sin A·sin B"
                                    : "cos (A-B) = cos A·cos B + sin A·sin B";
  return {{Text(sine ? "Find sin (" : "Find cos (", angle, ")"), formula},
          Worth(sine ? std::sin(Radians(angle)) : std::cos(Radians(angle)))};
}

INSTANTIATE_TEST_SUITE_P(SumsAndDifferences, LessonProof,
                         Row("Sums and Differences", GenerateAngleSumProblem, BuildAngleSumChoices,
                             Solve));

}  // namespace
}  // namespace trig
