#pragma once

#include <optional>
#include <vector>

#include "engine/surfaces.h"
#include "figures/block_mover.h"

// Lines, boxes and brackets in the lesson window. `first` is the upper-left cell and `last` the
// lower-right one, both included. Thicknesses are pixels. Without a colour, a figure takes that of
// the text.
namespace trig {

// Sends the next qvDrawHorizLineWithColor, qvDrawBox or qvDrawBoxFilled, and only that one, to a
// comment box or the wiper box.
inline TextTargetIndex gDrawTarget = kLessonTarget;

// Over both columns and those between; it thickens downward from the middle of the row.
void qvDrawHorizLine(float row, float col1, float col2, int thickness);
void qvDrawHorizLineWithColor(float row, float col1, float col2, int thickness, Color color);

// From the top of row1 to near the bottom of row2; it thickens rightward from the column's middle.
void qvDrawVertLine(float col, float row1, float row2, int thickness);
void qvDrawVertLineWithColor(float col, float row1, float row2, int thickness, Color color);

// Between the middles of the two cells.
void qvDrawDiagonalLineWithColor(Cell from, Cell to, int thickness, Color color);

// An outline that thickens inward.
void qvDrawBox(Cell first, Cell last, Color color, int thickness);
// The pixels of the lesson window that qvDrawBox outlines, with the outline.
Rect BoxPixels(Cell first, Cell last);
// Covers the text in the cells, as an animation would; in blue, it clears them.
void qvDrawBoxFilled(Cell first, Cell last, Color color);
// A sunken panel.
void qvDrawBevelBox(Cell first, Cell last, Color color);
// Turns white on blue into blue on white, and back again.
void qvDrawBoxInverse(Cell first, Cell last);

// Both leave the window in its saved colour, with a draw width of 1.
void qvDrawRoundRect(Cell first, Cell last, int drawWidth, Color border);
void qvDrawRoundRectFilled(Cell first, Cell last, int drawWidth, Color border, Color fill,
                           int cornerSize = 15);

// Closed, through the middles of the nearest whole cells; at least three corners.
void qvDrawPoly(const std::vector<Cell>& corners, Color color);

// A horizontal brace, `width` columns wide, with its ends at the top of the row's text. Pointing
// Down it gathers the row above; pointing Up, its own row. Leaves a draw width of 1.
void Bracket(Cell left, float width, int thickness = 2, Direction pointing = Direction::Down);

enum class BracketSide { Left, Right };  // [ and ]

// A square bracket, `height` rows high, with strokes `width` columns long.
void Bracket2(Cell middle, float height, float width, BracketSide side,
              std::optional<Color> color = {});

}  // namespace trig
