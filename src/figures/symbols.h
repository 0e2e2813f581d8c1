#pragma once

#include "base/color.h"
#include "base/geometry.h"

// Mathematical symbols too large for a cell, drawn in the lesson window in the colour of its text.
namespace trig {

void qvIntegralSign(Cell middle, float height = 1);

enum class RayDirection { Right, Left, Up, Down, DownRight, UpRight, DownLeft, UpLeft };

// A thin ray with its head in the cell `to`; the cursor ends after that cell. Right and Left stay
// on the row of `from`, Up and Down on its column.
void qvDrawRay(RayDirection direction, Cell from, Cell to);

// The arrow over a ray's name of `width` letters. The cursor ends after its head, a row above.
void qvDrawRayLabel(Cell name, int width);
// The bow over an arc's name of 2 or 3 letters.
void qvDrawArcLabel(Cell name, int width);

// A radius below one pixel means the usual one. The window's fill is transparent afterwards.
inline constexpr int kBulletRadius = 6;
void qvDrawBullet(Cell at, Color color, double radius = kBulletRadius);

}  // namespace trig
