#pragma once

#include <vector>

#include "flow/starter.h"
#include "lessons/frame/lesson_frame.h"

namespace trig {

// Every lesson procedure, under the title that the menu lists.
std::vector<LessonProcedure> CourseLessons();

void DefinitionOfAngleLesson();
ScriptedLesson DegreesAndRadiansLesson();
ScriptedLesson DefiningTrigonometricRatiosLesson();
ScriptedLesson MeasuringWithTrigonometryLesson();
ScriptedLesson TrigFunctionsOfAngleMeasuresLesson();

ScriptedLesson SimplifyingTrigonometricExpressionsLesson();
ScriptedLesson SumsAndDifferencesLesson();
ScriptedLesson DoubleAngleFormulasLesson();
ScriptedLesson TrigonometricEquationsLesson();

ScriptedLesson RightTrianglesILesson();
ScriptedLesson RightTrianglesIILesson();
ScriptedLesson LawOfCosinesLesson();
ScriptedLesson LawOfSinesLesson();

ScriptedLesson ArithmeticProgressionsLesson();
ScriptedLesson ArithmeticSeriesLesson();
ScriptedLesson GeometricProgressionsLesson();
ScriptedLesson GeometricSeriesLesson();

ScriptedLesson PermutationsLesson();
ScriptedLesson CombinationsLesson();
ScriptedLesson ProbabilityLesson();

}  // namespace trig
