#include <numbers>

#include "lessons/lesson_proof.h"
#include "lessons/trig_functions/angle_measures_problem.h"

namespace trig {
namespace {

constexpr char kTitle[] = "Trig Functions of Angle Measures";

IsRight WorthFunctionOf(std::string_view function, int degrees) {
  return Worth(Evaluate(Text(function, " θ"), degrees * std::numbers::pi / 180));
}

Solution Solve(const AngleMeasureProblem& problem) {
  return {{Text(problem.function.name, " ", problem.angle, " = ?")},
          WorthFunctionOf(problem.function.name, problem.angle)};
}

INSTANTIATE_TEST_SUITE_P(AngleMeasures, LessonProof,
                         Row(kTitle, GenerateAngleMeasureProblem, BuildAngleMeasureChoices, Solve));

TEST(AngleMeasures, TheExampleBringsInExactValuesAndRationalisesTheirQuotient) {
  const int seed = SeedOf(GenerateAngleMeasureProblem, [](const AngleMeasureProblem& problem) {
    return problem.function.name == "tan" && problem.angle == 150;
  });
  EXPECT_THAT(AllText(WalkLesson(kTitle, Section::Example, seed)),
              testing::HasSubstr("cos 150 degrees.\n-√(3)/2\n\n"
                                 "From previous lessons we know the value of sin 150 degrees.\n"
                                 "1/2\n\nNow we can simplify.\n= (-√(3))/(3)\n"));
}

}  // namespace
}  // namespace trig
