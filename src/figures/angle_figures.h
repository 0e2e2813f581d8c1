#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

// Rays, segments and points in the lesson window, at the middles of cells. Thicknesses and radii
// are pixels. The open arrows that go with them are in arrows.h.
namespace trig {

inline constexpr int kDotRadius = 4;

void DrawCellLine(Cell from, Cell to, int thickness, Color color);

// Where the two strokes of an arrowhead begin, in pixels from the end of the ray.
struct Barbs {
  Point first;
  Point second;
  bool operator==(const Barbs&) const = default;
};

struct RayStyle {
  Color color = kWhite;
  bool startDot = false;
  double dotRadius = kDotRadius;
  int thickness = 3;
  bool endArrow = true;
  Barbs barbs;  // for a slanted ray only; left at zero, they suit one at about 45 degrees
};

void DrawRaySegment(Cell from, Cell to, const RayStyle& style = {});

void DrawDot(Cell at, Color color, double radius = kDotRadius);
// Where the line, which must not be horizontal, crosses the row; then xShift pixels to the right.
void DrawDotOnLine(Cell from, Cell to, float row, Color color, double radius = kDotRadius,
                   float xShift = 0);

// Two letters under a ray's arrow, at the cursor unless a cell is given. The cursor ends after
// them, and printing erases its cells again afterwards.
void qvPrintRayName(std::string_view name, Color color, std::optional<Cell> at = {});

}  // namespace trig
