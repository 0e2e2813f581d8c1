#pragma once

#include "base/signs.h"
#include "platform/canvas.h"

namespace trig {

// A glyph is copied with its background, so the sheet has a group for each surface's colours.
enum class GlyphTarget { WhiteOnBlue, BlackOnWhite, BlackOnLightCyan };

// The signs that are copied from a picture instead of being drawn with lines.
const Canvas& GlyphSheet();

Rect GlyphCell(Sign sign, GlyphTarget target);

}  // namespace trig
