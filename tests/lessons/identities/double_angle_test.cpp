#include <cmath>

#include "base/numbers.h"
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

}  // namespace
}  // namespace trig
