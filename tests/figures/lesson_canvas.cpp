#include "figures/lesson_canvas.h"

#include <QImage>

namespace trig {

Rect LessonCanvasTest::Ink(const PictureBox& box) {
  const QImage& image = box.canvas().Image();
  const Color back = box.BackColor();
  const QRgb blank = qRgb(back.red, back.green, back.blue);
  const int scale = DisplayScale();
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0, width = image.width(); x < width; ++x) {
      if (row[x] != blank) ink |= QRect(x / scale, y / scale, 1, 1);
    }
  }
  return {ink.x(), ink.y(), ink.width(), ink.height()};
}

}  // namespace trig
