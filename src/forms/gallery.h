#pragma once

#include "platform/canvas.h"

// The built-in pictures. Each is drawn when it is first asked for; a number out of range stops
// the program.
namespace trig {

inline constexpr int kGlyphSheetImage = 19;
inline constexpr int kStandardPositionImage = 31;

// From 0 to 35. A slot that nothing shows is an empty canvas.
const Canvas& picGallery(int imageNumber);

// The hint pictures, from 1 to 3.
const Canvas& picRulesGallery(int pictureNumber);

}  // namespace trig
