#include "lessons/lesson_table.h"

namespace trig {
namespace {

LessonProcedure Listed(std::string title, ScriptedLesson lesson) {
  return {std::move(title), std::move(lesson.run), std::move(lesson.sameQuestion)};
}

}  // namespace

std::vector<LessonProcedure> CourseLessons() {
  return {
      // Trigonometric Functions
      {"Definition of Angle", DefinitionOfAngleLesson},
      Listed("Degrees and Radians", DegreesAndRadiansLesson()),
      Listed("Defining Trigonometric Ratios", DefiningTrigonometricRatiosLesson()),
      Listed("Measuring With Trigonometry", MeasuringWithTrigonometryLesson()),
      Listed("Trig Functions of Angle Measures", TrigFunctionsOfAngleMeasuresLesson()),

      // Identities, Formulas, Equations
      Listed("Simplifying Trigonometric Expressions", SimplifyingTrigonometricExpressionsLesson()),
      Listed("Sums and Differences", SumsAndDifferencesLesson()),
      Listed("Double Angle Formulas", DoubleAngleFormulasLesson()),
      Listed("Trigonometric Equations", TrigonometricEquationsLesson()),

      // Right Triangles
      Listed("Right Triangles I", RightTrianglesILesson()),
      Listed("Right Triangles II", RightTrianglesIILesson()),
      Listed("Law of Cosines", LawOfCosinesLesson()),
      Listed("Law of Sines", LawOfSinesLesson()),

      // Series and Progressions
      Listed("Arithmetic Progressions", ArithmeticProgressionsLesson()),
      Listed("Arithmetic Series", ArithmeticSeriesLesson()),
      Listed("Geometric Progressions", GeometricProgressionsLesson()),
      Listed("Geometric Series", GeometricSeriesLesson()),

      // Probability
      Listed("Permutations", PermutationsLesson()),
      Listed("Combinations", CombinationsLesson()),
      Listed("Probability", ProbabilityLesson()),
  };
}

}  // namespace trig
