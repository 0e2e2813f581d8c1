#include "panels/wiper_box.h"

#include "base/numbers.h"
#include "engine/word_wrap.h"
#include "figures/animation.h"
#include "panels/overlay.h"
#include "platform/hourglass.h"

namespace trig {
namespace {

constexpr int kBottomRow = 25;

// In whole rows: how far the wipe travels.
int gwbHeight = 0;

void Clear() {
  picWiperBox().Cls();
  wbLocate(1, 1);
}

void MoveBlock(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  const SurfaceTraits& traits = WiperText().traits;
  const Rect band = BandOf(block, traits.origin + Point{0, kRowBandOffset}, traits.firstRow);
  Pacer pacer;
  BlockMover(picWiperBox(), band, direction, trail, speed)
      .Move(PixelsIn(distance, direction), pacer);
}

}  // namespace

void wbPrepare(const WiperLayout& layout) {
  const float height = layout.height == 0 ? kBottomRow - layout.row : float(layout.height);
  WiperText().rightMargin = layout.width;
  gwbHeight = Nearest(height);

  Rect bounds = LessonPixelsOf({.row = layout.row, .width = layout.width + 2, .height = height});
  bounds.x = (pnlLesson().canvas().Width() - bounds.width) / 2;
  PlaceOverLesson(picWiperBox(), bounds);
  wbSetBackColor(layout.backColor);
  wbSetColor(layout.foreColor);
  Clear();
}

void wbShow() {
  Clear();
  picWiperBox().SetVisible(true);
}

void wbHide() { picWiperBox().SetVisible(false); }

void wbWipe(int speed) {
  const AnimationLock lock;
  Canvas& canvas = picWiperBox().canvas();
  canvas.FillRect(Rect::Spanning({6, 3}, {canvas.Width() - 5, 5}), kBlack);
  const CellBlock bar{.row = 0.7, .col = 0, .width = WiperText().rightMargin + 2, .height = 0.2};
  MoveBlock(bar, Direction::Down, gwbHeight + 0.5f, Trail::Erase, speed);
  Clear();
}

void wbAnim(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  const Hourglass waiting;
  MoveBlock(block, direction, distance, trail, speed);
}

void wbLocate(double row, double col) { WiperText().Locate(row, col); }
Cell wbSaveCursor() { return WiperText().SaveCursor(); }
void wbSkipLines(double rows) { WiperText().SkipLines(rows); }

void wbSetColor(Color color) { WiperText().SetColor(color); }
void wbSetBackColor(Color color) { picWiperBox().SetBackColor(color); }
void wbSetFontSize(int size) { picWiperBox().font.size = size; }
void wbRestoreFontSize() { WiperText().RestoreFontSize(); }
void wbRestorePelkoFont() { WiperText().RestorePelkoFont(); }
void wbSetExtraLineSpacing(int pixels) { WiperText().extraLineSpacing = pixels; }
void wbSetDontEraseBackground() { WiperText().dontEraseBackground = true; }
void wbResetDontEraseBackground() { WiperText().dontEraseBackground = false; }

void wbqvTextOut(std::string_view text) { WiperText().TextOutInPlace(text); }
void wbqvPrint(std::string_view text) { WiperText().Print(text, LineEnd::NewLine); }
void wbqvPrints(std::string_view text) { WiperText().Print(text, LineEnd::Stay); }
void wbWordWrap(std::string_view markup) { WordWrap(WiperText(), markup); }
void wbWordWraps(std::string_view markup) { WordWrap(WiperText(), markup, {.end = LineEnd::Stay}); }

void wbqvPrintExponent1(std::string_view text, int size) {
  WiperText().PrintScript(text, Script::Exponent, size);
}

void wbqvPrintExponentExpression(std::string_view text, int size) {
  WiperText().PrintExpression(text, size);
}

void wbqvPrintFraction(std::string_view numerator, std::string_view denominator,
                       const FractionStyle& style) {
  PrintFraction(WiperText(), numerator, denominator, style);
}

void wbDrawBar(double row, double col1, double col2, int thickness) {
  WiperText().DrawBar(row, col1, col2, thickness);
}

}  // namespace trig
