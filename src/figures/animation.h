#pragma once

#include <string_view>

#include "figures/block_mover.h"

// Moving blocks of the lesson window. Distances are rows for Up and Down, columns for Left and
// Right; a distance that is not positive moves nothing.
namespace trig {

inline constexpr int kUsualSpeed = 75;

// In whole cells.
void Anim(CellBlock block, Direction direction, float distance, Trail trail = Trail::Erase,
          int speed = kUsualSpeed);

// In fractions of cells too.
void Anim2(CellBlock block, Direction direction, float distance, Trail trail = Trail::Erase,
           int speed = kUsualSpeed);

// Two blocks at once, both vertically or both horizontally; the second goes `multiple` times as
// far. Their bands lie two pixels lower than those of Anim.
void Anim3(CellBlock first, Direction firstDirection, CellBlock second, Direction secondDirection,
           float distance, Trail trail = Trail::Erase, int speed = kUsualSpeed,
           double multiple = 1);

// Along a path such as "U02R05D.5": a letter and two characters of distance for each move. The
// trail is that of the first move.
void MultiAnim(CellBlock block, std::string_view path, Trail trail = Trail::Erase,
               int speed = kUsualSpeed, double pause = 0);

// Sweeps a (usually blank) row up or down, wiping the rows that it passes.
void WipeAndErase(Direction direction, float row, float distance, int speed = kUsualSpeed,
                  float height = 1);
// The same with a line that shows while it sweeps.
void WipeWithLine(Direction direction, float row, float distance, int speed = kUsualSpeed);

// The pixels of a block on a surface whose first row has its band at `origin`.
Rect BandOf(CellBlock block, Point origin, int firstRow);
// The whole pixels in a distance, reckoned in single precision.
int PixelsIn(float distance, Direction direction);

}  // namespace trig
