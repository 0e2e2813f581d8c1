#include "forms/gallery.h"

#include <cmath>
#include <vector>

#include "base/fatal.h"
#include "base/numbers.h"
#include "forms/glyph_sheet.h"

namespace trig {
namespace {

constexpr int kLastImageNumber = 35;

void DrawArrow(Canvas& canvas, Point from, Point tip, Pen pen) {
  const double direction = std::atan2(tip.y - from.y, tip.x - from.x);
  const auto behindTip = [&](double back, double aside) {
    return tip + Point{Nearest(-back * std::cos(direction) - aside * std::sin(direction)),
                       Nearest(-back * std::sin(direction) + aside * std::cos(direction))};
  };
  const int length = pen.width > 1 ? 11 : 8;
  const int halfWidth = pen.width > 1 ? 4 : 3;
  canvas.DrawLine(from, behindTip(length - 1, 0), pen);
  const Point head[] = {tip, behindTip(length, halfWidth), behindTip(length, -halfWidth)};
  canvas.DrawPolygon(head, {pen.color}, pen.color);
}

// The lesson uncovers the labels one at a time, by painting white over the others. So each label
// and its arrow keep to a rectangle that the figure never enters.
Canvas DrawStandardPosition() {
  constexpr Point kOrigin{120, 90};
  constexpr Point kTerminalTip{174, 13};
  constexpr Color kAngleInk{0, 176, 208};  // pure cyan is too faint on white
  constexpr Color kLabelInk{176, 0, 0};
  constexpr Font kLabelFont{.face = Typeface::Arial, .size = 9.75, .bold = true};

  Canvas picture(240, 180);
  for (const Point end : {Point{4, 90}, Point{236, 90}, Point{120, 4}, Point{120, 176}}) {
    DrawArrow(picture, kOrigin, end, {kBlack});
  }
  DrawArrow(picture, kOrigin, {212, 90}, {kAngleInk, 3});
  DrawArrow(picture, kOrigin, kTerminalTip, {kAngleInk, 3});
  const double angle = std::atan2(kOrigin.y - kTerminalTip.y, kTerminalTip.x - kOrigin.x);
  picture.DrawArc(kOrigin, 22, 0, angle, {kAngleInk, 2});
  picture.DrawText({145, 65}, "q", {.face = Typeface::Symbol, .size = 13.5, .bold = true}, kBlack);

  DrawArrow(picture, {88, 122}, {113, 97}, {kLabelInk});
  picture.DrawText({52, 123}, "vertex", kLabelFont, kLabelInk);
  DrawArrow(picture, {174, 121}, {174, 97}, {kLabelInk});
  picture.DrawText({142, 123}, "Initial side", kLabelFont, kLabelInk);
  DrawArrow(picture, {176, 50}, {161, 50}, {kLabelInk});
  picture.DrawText({180, 43}, "Terminal", kLabelFont, kLabelInk);
  picture.DrawText({180, 58}, "side", kLabelFont, kLabelInk);
  return picture;
}

Canvas DrawHint(std::string_view heading, const std::vector<std::string_view>& rules) {
  constexpr Font kHeadingFont{.face = Typeface::Arial, .size = 12, .bold = true};
  constexpr Font kRuleFont{.face = Typeface::TimesNewRoman, .size = 15};
  constexpr int kMargin = 16;
  constexpr int kLineHeight = 30;

  Canvas picture(300, 2 * kMargin + (static_cast<int>(rules.size()) + 1) * kLineHeight);
  Point at{kMargin, kMargin};
  picture.DrawText(at, heading, kHeadingFont, kBlue);
  for (const std::string_view rule : rules) {
    at.y += kLineHeight;
    picture.DrawText(at, rule, kRuleFont, kBlack);
  }
  return picture;
}

}  // namespace

const Canvas& picGallery(int imageNumber) {
  Require(imageNumber >= 0 && imageNumber <= kLastImageNumber, "no such gallery picture");
  if (imageNumber == kGlyphSheetImage) return GlyphSheet();
  if (imageNumber == kStandardPositionImage) {
    static const Canvas kStandardPosition = DrawStandardPosition();
    return kStandardPosition;
  }
  static const Canvas kEmpty;
  return kEmpty;
}

const Canvas& picRulesGallery(int pictureNumber) {
  static const Canvas kHints[] = {
      DrawHint("SOH - CAH - TOA", {"sin A = opposite / hypotenuse", "cos A = adjacent / hypotenuse",
                                   "tan A = opposite / adjacent"}),
      DrawHint("Reciprocal Identities",
               {"csc A = 1 / sin A", "sec A = 1 / cos A", "cot A = 1 / tan A"}),
      DrawHint("Quotient Identities", {"tan A = sin A / cos A", "cot A = cos A / sin A"})};
  Require(pictureNumber >= 1 && pictureNumber <= std::ssize(kHints), "no such hint picture");
  return kHints[pictureNumber - 1];
}

}  // namespace trig
