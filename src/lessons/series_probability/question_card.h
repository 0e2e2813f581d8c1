#pragma once

#include <string_view>

namespace trig {

// Prints the text on a yellow card from row 4 to `lastRow`, with `margin` columns on either side.
void StateWordProblem(std::string_view text, int margin, double lastRow);

}  // namespace trig
