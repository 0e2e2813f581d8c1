#pragma once

namespace trig {

enum class GridMode { None, Rulers, CellBoxes };

// Draws over the lesson window, so that a developer can read off rows and columns.
void ShowGrid(GridMode mode = GridMode::None);

}  // namespace trig
