#pragma once

#include <string>

#include "lessons/frame/script.h"
#include "lessons/right_triangles/oblique_triangle.h"

// The figures and steps that the lessons of this unit share.
namespace trig {

void ShowTriangleChoices(const Choices& choices);

// From the ends of its hypotenuse; the right angle lies below the second.
void DrawRightTriangle(Cell vertexA, Cell vertexB);

// The triangle that both laws speak of: on a teaching screen, and beside a problem's data.
void DrawObliqueTriangle(CellBlock block);
void DrawObliqueTriangleNotToScale();

// The list of given data: three rows, with their values in one column.
inline constexpr int kFirstGivenRow = 8;
inline constexpr int kGivenValueCol = 26;
void PrintGiven(int row, ObliqueSide side);
void PrintGiven(int row, ObliqueAngle angle);

// Opens a worked example: names the law in the wiper box, and then in a heading.
void AnnounceLaw(std::string_view law, Cell heading);
void AnnounceSubstitution(std::string_view law);

// A term such as "sin 20°".
std::string FunctionOfAngle(std::string_view function, ObliqueAngle angle);

}  // namespace trig
