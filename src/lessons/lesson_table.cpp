#include "lessons/lesson_table.h"

namespace trig {

std::vector<LessonProcedure> CourseLessons() {
  return {
      // Trigonometric Functions
      {"Definition of Angle", DefinitionOfAngleLesson},
      {"Degrees and Radians", DegreesAndRadiansLesson},

      // Identities, Formulas, Equations

      // Right Triangles

      // Series and Progressions

      // Probability
      {"Permutations", PermutationsLesson},
  };
}

}  // namespace trig
