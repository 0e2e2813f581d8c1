#include "support/printing.h"

#include <QImage>

#include "engine/lesson_text.h"
#include "panels/panels.h"
#include "platform/qt.h"

namespace trig {
namespace {

Rect BoundsWhere(const PictureBox& box, Color color, bool equal) {
  const QImage& image = box.canvas().Image();
  const int scale = DisplayScale();
  const QRgb rgb = ToQt(color).rgb();
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0, width = image.width(); x < width; ++x) {
      if ((row[x] == rgb) == equal) bounds |= QRect(x / scale, y / scale, 1, 1);
    }
  }
  return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

QImage PictureOf(TextSurface& surface, const std::function<void()>& print) {
  surface.box.Cls();
  surface.Locate(surface.traits.firstRow, 1);
  print();
  return surface.box.canvas().Image().copy();
}

}  // namespace

Rect InkBounds(const PictureBox& box) { return BoundsWhere(box, box.BackColor(), false); }
Rect BoundsOfColor(const PictureBox& box, Color color) { return BoundsWhere(box, color, true); }

testing::AssertionResult PrintAlike(TextSurface& surface, const std::function<void()>& actual,
                                    const std::function<void()>& expected) {
  const QImage wanted = PictureOf(surface, expected);
  if (InkBounds(surface.box).width == 0) return testing::AssertionFailure() << "nothing to compare";
  if (PictureOf(surface, actual) == wanted) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the pictures differ";
}

testing::AssertionResult PrintsLines(TextSurface& surface, const std::function<void()>& actual,
                                     const std::vector<std::string>& lines) {
  return PrintAlike(surface, actual,
                    [&] {
                      for (const std::string& line : lines) {
                        surface.PrintExpression(line, surface.metrics.scriptSize);
                        surface.SkipLines(1);
                      }
                    })
         << " from " << testing::PrintToString(lines);
}

std::string StopMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramStopped& stop) {
    return stop.what();
  }
  return "";
}

BlankScreen::BlankScreen() {
  ResetPanels();
  ResetDontEraseBackground();
  RestorePelkoFont();
  SetExtraLineSpacing(0);
  pnlLesson().Cls();
  Locate(2, 1);
}

}  // namespace trig
