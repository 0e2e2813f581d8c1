#include "figures/grid_overlay.h"

#include "base/number_text.h"
#include "engine/surfaces.h"
#include "figures/cell_pixels.h"
#include "figures/strokes.h"

namespace trig {
namespace {

constexpr int kFirstRow = 2;
constexpr int kLastRow = 23;

void DrawRowRuler() {
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const int y = RowToPixel(CellPart::Start, row);
    pnlLesson().PrintAt({0, y}, NumToStr(row % 10));
    DrawStroke({0, y}, {8, y}, LessonPen());
  }
}

// Every tenth dot is yellow, and doubled toward the middle of the window.
void DrawColumnRuler(int y, int inward) {
  for (int boundary = 0; boundary <= gRightMarginCol; ++boundary) {
    const int x = ColumnToPixel(CellPart::End, boundary);
    const bool tenth = boundary % 10 == 0;
    DrawSolidBox({x, y}, {x, tenth ? y + inward : y}, {tenth ? kYellow : kCyan});
  }
}

void DrawCellBoxes() {
  for (int row = kFirstRow; row < kLastRow; ++row) {
    for (int col = 1; col < gRightMarginCol; col += 2) {
      const Point corner = NearestPixel(CellCorner({row, col}));
      pnlLesson().canvas().DrawRect({corner.x, corner.y, gColWidth, gRowHeight}, {kYellow});
    }
  }
}

}  // namespace

void ShowGrid(GridMode mode) {
  if (mode == GridMode::Rulers) {
    DrawRowRuler();
    DrawColumnRuler(1, 1);
    DrawColumnRuler(402, -1);
  } else if (mode == GridMode::CellBoxes) {
    DrawCellBoxes();
  }
}

}  // namespace trig
