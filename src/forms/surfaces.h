#pragma once

#include "platform/picture_box.h"

// The picture boxes of the lesson window, for code that has no other business with its widgets.
namespace trig {

// How many there are of each numbered overlay.
inline constexpr int kOverlayCount = 5;

PictureBox& pnlLesson();
PictureBox& picWiperBox();
PictureBox& picCommentBox(int index);
PictureBox& picGraph2D(int index);
PictureBox& picAnswer(int index);
PictureBox& picGalleryImage(int index);  // from 0
PictureBox& picNotes(int index);
PictureBox& picPrintCellBox();
PictureBox& picPrintCell(int index);

// Overlays are siblings of pnlLesson, so they may reach past its edge. The rectangle is in pixels
// from pnlLesson's top-left corner.
void PlaceOverLesson(PictureBox& overlay, Rect rect);

void DisableAnimSpeedFrame();
void EnableAnimSpeedFrame();

}  // namespace trig
