#pragma once

#include "panels/overlay.h"

namespace trig {

// Puts hint picture 1, 2 or 3 into the hints window, but does not show the window.
void picRulesAndHintsPrepare(int pictureNumber, Border border);

}  // namespace trig
