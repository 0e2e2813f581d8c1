#include "panels/overlay.h"

#include <cstdlib>
#include <utility>

#include "base/fatal.h"
#include "base/numbers.h"
#include "engine/surfaces.h"
#include "figures/animation.h"

namespace trig {

Rect LessonPixelsOf(CellBlock block) {
  return BandOf(block, LessonText().traits.origin, LessonText().traits.firstRow);
}

void PlacePanel(PictureBox& panel, CellBlock block) {
  PlaceOverLesson(panel, LessonPixelsOf(block).MovedBy({gColWidth, 0}));
}

void PlacePanel(PictureBox& panel, Cell at) {
  const Point corner = LessonText().PixelOf(at.row, at.col + 1);
  PlaceOverLesson(panel, panel.canvas().Area().MovedBy(corner));
}

void SlidePanel(PictureBox& panel, const Slide& slide) {
  Require(slide.rows != 0 || slide.cols != 0, "a slide that goes nowhere");
  Point legs[] = {{Nearest(slide.cols * gColWidth), 0}, {0, Nearest(slide.rows * gRowHeight)}};
  if (slide.first == Axis::Vertical) std::swap(legs[0], legs[1]);

  Pacer pacer;
  for (const Point leg : legs) {
    const int pixels = std::abs(leg.x + leg.y);
    for (int step = 0; step < pixels; ++step) {
      panel.Move(panel.Bounds().MovedBy({leg.x / pixels, leg.y / pixels}));
      pacer.Delay(StepDelay(slide.speed));
    }
  }
}

void LoadPicture(PictureBox& box, const Canvas& picture, Border border) {
  box.ResetDrawingState();
  box.SetBorder(border == Border::Shown);
  box.SetPicture(picture);
}

}  // namespace trig
