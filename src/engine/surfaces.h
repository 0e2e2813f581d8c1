#pragma once

#include "engine/text_surface.h"
#include "forms/surfaces.h"

// The surfaces that print text.
namespace trig {

inline constexpr int gRightMarginCol = 40;
// The lesson window's row 2, column 1. Row 1 lies above the window.
inline constexpr int gLeftOffset = 16;
inline constexpr int gTopOffset = 5;

TextSurface& LessonText();
TextSurface& WiperText();
TextSurface& AnswerText(int index);
TextSurface& GraphText(int index);

// The comment boxes' routines print in a font size of the caller's choice, into comment box 1 to 5
// or one of these two. Those then have a second cursor, apart from their own.
using TextTargetIndex = int;
inline constexpr TextTargetIndex kLessonTarget = 0;
inline constexpr TextTargetIndex kWiperTarget = -1;
TextSurface& TargetText(TextTargetIndex index);

// For the utility window, which owns its picture box.
extern const SurfaceTraits kUtilityTraits;

}  // namespace trig
