#include <QImage>

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "engine/lesson_text.h"
#include "panels/comment_boxes.h"
#include "panels/utility_window.h"
#include "platform/qt.h"
#include "support/printing.h"

namespace trig {
namespace {

using SignDrawing = BlankScreen;

// A character's ink, in device pixels.
struct Ink {
  int top = 0, bottom = 0;  // bottom is past the last inked row
  double weight = 0;        // the sum of each pixel's share of the fore colour
  double stem = 0;          // the mean width of the strokes that a row two thirds down crosses
};

double ShareOfFore(QRgb pixel, QRgb back, QRgb fore) {
  double share = 0;
  for (const int shift : {0, 8, 16}) {
    const auto channel = [&](QRgb rgb) { return int(rgb >> shift & 0xFF); };
    const int range = channel(fore) - channel(back);
    if (range != 0) share = std::max(share, double(channel(pixel) - channel(back)) / range);
  }
  return std::min(share, 1.0);
}

// The characters of the box from left to right, told apart by the blank columns between them.
std::vector<Ink> Characters(const PictureBox& box) {
  const QImage& image = box.canvas().Image();
  const QRgb back = ToQt(box.BackColor()).rgb();
  const QRgb fore = ToQt(box.foreColor).rgb();
  const auto share = [&](int x, int y) { return ShareOfFore(image.pixel(x, y), back, fore); };
  const auto inked = [&](int x, int y) { return share(x, y) >= 0.5; };

  std::vector<std::pair<int, int>> columns;  // from, to past
  for (int x = 0; x < image.width(); ++x) {
    bool any = false;
    for (int y = 0; y < image.height() && !any; ++y) any = inked(x, y);
    if (!any) continue;
    if (columns.empty() || columns.back().second < x) columns.push_back({x, x});
    columns.back().second = x + 1;
  }
  std::vector<Ink> characters;
  for (const auto& [left, right] : columns) {
    Ink ink{.top = image.height()};
    for (int y = 0; y < image.height(); ++y) {
      for (int x = left; x < right; ++x) {
        ink.weight += share(x, y);
        if (!inked(x, y)) continue;
        ink.top = std::min(ink.top, y);
        ink.bottom = y + 1;
      }
    }
    // Below an arch or a bar, above the serifs or feet.
    const int y = ink.top + (ink.bottom - ink.top) * 2 / 3;
    double across = 0;
    int strokes = 0;
    for (int x = left; x < right; ++x) {
      across += share(x, y);
      strokes += inked(x, y) && (x == left || !inked(x - 1, y));
    }
    ink.stem = across / std::max(strokes, 1);
    characters.push_back(ink);
  }
  return characters;
}

TEST_F(SignDrawing, PiHasTheWeightAndHeightOfTheLettersAroundIt) {
  const std::string text = Text("n ", Sign::Pi);
  const auto onSurface = [&](TextSurface& surface) -> PictureBox& {
    if (surface.box.canvas().Width() == 0) surface.box.Move({0, 0, 100, 40});
    surface.box.Cls();
    surface.RestorePelkoFont();
    surface.Locate(surface.traits.firstRow, 1);
    surface.TextOut(text);
    return surface.box;
  };
  const auto inCommentBox = [&](int fontSize) -> PictureBox& {
    picCommentBoxPrepare2(1, {5, 1, 10, 2}, {.fontSize = fontSize});
    picCommentBoxqvTextOut(1, text);
    return TargetText(1).box;
  };
  PictureBox figure;
  figure.Move({0, 0, 200, 40});
  figure.Scale({0, 0}, {200, -40});
  // The figures' labels are regular, where the cells' text is bold.
  figure.font.size = 12;
  const auto inLabel = [&]() -> PictureBox& {
    PrintFigureLabel(figure, text, {10, -5});
    return figure;
  };

  const std::pair<const char*, std::function<PictureBox&()>> cases[] = {
      {"lesson window", [&]() -> PictureBox& { return onSurface(LessonText()); }},
      {"wiper box", [&]() -> PictureBox& { return onSurface(WiperText()); }},
      {"answer box", [&]() -> PictureBox& { return onSurface(AnswerText(1)); }},
      {"graph panel", [&]() -> PictureBox& { return onSurface(GraphText(1)); }},
      {"utility window", [&]() -> PictureBox& { return onSurface(UtilityText()); }},
      {"comment box, size 10", [&]() -> PictureBox& { return inCommentBox(10); }},
      {"comment box, size 12", [&]() -> PictureBox& { return inCommentBox(12); }},
      {"comment box, size 15", [&]() -> PictureBox& { return inCommentBox(15); }},
      {"figure label", inLabel}};
  const int pixel = DisplayScale();
  for (const auto& [name, print] : cases) {
    const std::vector<Ink> ink = Characters(print());
    ASSERT_EQ(ink.size(), 2u) << name;
    const Ink& n = ink[0];
    const Ink& pi = ink[1];
    EXPECT_NEAR(pi.stem, n.stem, 0.2 * n.stem) << name;
    const double weight = pi.weight / n.weight;
    EXPECT_TRUE(weight > 0.8 && weight < 1.25) << name << ": " << weight << " times the ink of n";
    EXPECT_NEAR(pi.top, n.top, pixel) << name;
    EXPECT_NEAR(pi.bottom, n.bottom, pixel) << name;
  }
}

}  // namespace
}  // namespace trig
