#include "figures/images.h"

#include "figures/cell_pixels.h"
#include "forms/gallery.h"
#include "forms/surfaces.h"

namespace trig {
namespace {

Rect gTransparentImageRect;

Canvas& pnlLessonCopy() {
  static Canvas copy;
  return copy;
}

}  // namespace

void DisplayTransparentImage(int imageNumber, Cell at) {
  SavepnlLesson();
  DisplayTransparentImageOn(picGallery(imageNumber), pnlLesson(), at);
}

void DisplayTransparentImageOn(const Canvas& picture, PictureBox& target, Cell at) {
  const Point corner = NearestPixel(CellCorner(at));
  gTransparentImageRect = picture.Area().MovedBy(corner);
  target.canvas().Copy(picture, picture.Area(), corner, kWhite);
}

void SavepnlLesson() {
  const Canvas& lesson = pnlLesson().canvas();
  pnlLessonCopy().Resize(lesson.Width(), lesson.Height(), kBlue);
  pnlLessonCopy().Copy(lesson, lesson.Area(), {0, 0});
}

void RestorepnlLesson() {
  pnlLesson().canvas().Copy(pnlLessonCopy(), gTransparentImageRect,
                            gTransparentImageRect.TopLeft());
}

}  // namespace trig
