#pragma once

#include <vector>

#include "flow/starter.h"

namespace trig {

// Every lesson procedure, under the title that the menu lists.
std::vector<LessonProcedure> CourseLessons();

void DefinitionOfAngleLesson();
void DegreesAndRadiansLesson();
void DefiningTrigonometricRatiosLesson();
void MeasuringWithTrigonometryLesson();
void TrigFunctionsOfAngleMeasuresLesson();

void SimplifyingTrigonometricExpressionsLesson();
void SumsAndDifferencesLesson();
void DoubleAngleFormulasLesson();
void TrigonometricEquationsLesson();

void RightTrianglesILesson();
void RightTrianglesIILesson();
void LawOfCosinesLesson();
void LawOfSinesLesson();

void ArithmeticProgressionsLesson();
void ArithmeticSeriesLesson();
void GeometricProgressionsLesson();
void GeometricSeriesLesson();

void PermutationsLesson();
void CombinationsLesson();
void ProbabilityLesson();

}  // namespace trig
