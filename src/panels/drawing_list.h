#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

// The list from which the developer documentation demonstrates a drawing routine.
namespace trig {

// Replaces the entries; none is selected.
void lstDrawingSubsFill(const std::vector<std::string>& names);
// In a grid of the list's own, with cells of about 12 by 18 pixels.
void lstDrawingSubsPlace(CellBlock block);
void lstDrawingSubsShow();
void lstDrawingSubsHide();

}  // namespace trig
