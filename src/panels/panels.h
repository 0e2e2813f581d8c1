#pragma once

namespace trig {

// For a new screen: hides every panel but gallery image 0, and restores the text settings of the
// wiper box and the utility window. The lesson window and the answer boxes are the caller's.
void ResetPanels();

}  // namespace trig
