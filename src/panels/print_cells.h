#pragma once

#include <string_view>

#include "panels/overlay.h"

// The table of a mixture problem: nine cells, numbered row by row from 1.
namespace trig {

// Places the empty table at that row of the lesson window, but does not show it.
void picPrintCellBoxPrepare1(double row);
void picPrintCellBoxShow();
void picPrintCellBoxHide();
// Centred, over whatever the cell holds.
void picPrintCellBoxPrint(int cell, std::string_view text, Color color = kBlack);
void picPrintCellBoxMove(const Slide& slide);

}  // namespace trig
