#include "lessons/lesson_table.h"

namespace trig {

std::vector<LessonProcedure> CourseLessons() {
  return {
      // Trigonometric Functions
      {"Definition of Angle", DefinitionOfAngleLesson},
      {"Degrees and Radians", DegreesAndRadiansLesson},
      {"Defining Trigonometric Ratios", DefiningTrigonometricRatiosLesson},
      {"Measuring With Trigonometry", MeasuringWithTrigonometryLesson},
      {"Trig Functions of Angle Measures", TrigFunctionsOfAngleMeasuresLesson},

      // Identities, Formulas, Equations
      {"Simplifying Trigonometric Expressions", SimplifyingTrigonometricExpressionsLesson},
      {"Sums and Differences", SumsAndDifferencesLesson},
      {"Double Angle Formulas", DoubleAngleFormulasLesson},
      {"Trigonometric Equations", TrigonometricEquationsLesson},

      // Right Triangles
      {"Right Triangles I", RightTrianglesILesson},
      {"Right Triangles II", RightTrianglesIILesson},
      {"Law of Cosines", LawOfCosinesLesson},
      {"Law of Sines", LawOfSinesLesson},

      // Series and Progressions
      {"Arithmetic Progressions", ArithmeticProgressionsLesson},
      {"Arithmetic Series", ArithmeticSeriesLesson},
      {"Geometric Progressions", GeometricProgressionsLesson},
      {"Geometric Series", GeometricSeriesLesson},

      // Probability
      {"Permutations", PermutationsLesson},
      {"Combinations", CombinationsLesson},
      {"Probability", ProbabilityLesson},
  };
}

}  // namespace trig
