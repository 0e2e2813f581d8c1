#pragma once

#include "platform/picture_box.h"

// What the panels that lie over the lesson window have in common.
namespace trig {

// The pixels of a block of lesson cells, from the lesson window's top-left corner.
Rect LessonPixelsOf(CellBlock block);

// Most panels stand one column to the right of the column that they are given.
void PlacePanel(PictureBox& panel, CellBlock block);
void PlacePanel(PictureBox& panel, Cell at);  // keeps its size

enum class Axis { Horizontal, Vertical };

// In cells of the lesson grid; negative is up or to the left.
struct Slide {
  Single rows = 0;
  Single cols = 0;
  Axis first = Axis::Horizontal;
  int speed = 50;
};

// Moves the whole panel, a pixel at a time.
void SlidePanel(PictureBox& panel, const Slide& slide);

enum class Border { None, Shown };

// The box takes the picture's size, and loses whatever was painted on it.
void LoadPicture(PictureBox& box, const Canvas& picture, Border border);

}  // namespace trig
