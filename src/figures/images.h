#pragma once

#include "platform/picture_box.h"

// Pictures copied onto a surface without their white pixels, top-left corner at a cell of the
// lesson window's grid.
namespace trig {

// Saves the lesson window, and shows a gallery picture in it.
void DisplayTransparentImage(int imageNumber, Cell at);
// Saves nothing.
void DisplayTransparentImageOn(const Canvas& picture, PictureBox& target, Cell at);

void SavepnlLesson();
// Puts back what was saved, but only where the last picture lies.
void RestorepnlLesson();

}  // namespace trig
