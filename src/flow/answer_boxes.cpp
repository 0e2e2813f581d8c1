#include "flow/answer_boxes.h"

#include <array>
#include <optional>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"

namespace trig {
namespace {

constexpr Point kTextStart{55, 12};

std::optional<AnswerLayout> gLayout;

using BoxRects = std::array<Rect, kMaxAnswerBoxes>;

Rect RectOf(const AnswerBoxPlace& place) {
  const Point corner = LessonText().PixelOf(place.at.row, place.at.col);
  return {corner.x, corner.y, Nearest(place.width * gColWidth), place.height};
}

BoxRects RectsOf(const AnswerLayout& layout) {
  const auto at = [&](int rowOfBoxes, float col) {
    return RectOf({{layout.firstRow, col}, layout.width, layout.height})
        .MovedBy({0, rowOfBoxes * (layout.height + layout.gap)});
  };
  const float left = layout.col1;
  const float right = layout.col2;
  switch (layout.kind) {
    case AnswerLayoutKind::OneColumn:
      return {at(0, left), at(1, left), at(2, left), at(3, left), at(4, left)};
    case AnswerLayoutKind::TwoColumns:
      return {at(0, left), at(0, right), at(1, left), at(1, right), at(2, left)};
    case AnswerLayoutKind::TwoColumnsLastCentred:
      return {at(0, left), at(0, right), at(1, left), at(1, right),
              at(2, (gRightMarginCol - layout.width) / 2 + 1)};
    case AnswerLayoutKind::ThreeOverTwo:
      return {at(0, left), at(0, right), at(0, layout.col3), at(1, left), at(1, right)};
  }
  Stop("no such answer layout");
}

void DrawLetter(Canvas& canvas, char letter) {
  constexpr int kRadius = 15;
  constexpr Font kFont{.face = Typeface::Arial, .size = 15, .bold = true};
  const Point centre{22, canvas.Height() / 2};
  canvas.DrawCircle(centre, kRadius, {kBlack, 2}, kWhite);
  canvas.DrawCharacter(centre + Point{-kRadius, 7 - Baseline(kFont)}, 2 * kRadius, letter, kFont,
                       kBlack);
}

void ShowBoxes(const Choices& choices, const BoxRects& rects) {
  for (int box = 1; box <= choices.BoxCount(); ++box) {
    PictureBox& picture = picAnswer(box);
    PlaceOverLesson(picture, rects[box - 1]);
    picture.Cls();
    DrawLetter(picture.canvas(), AnswerLetter(box));
    picture.font = gLayout->font;
    picture.font.bold = true;
    picture.SetVisible(true);
  }
}

void PrintNoneOfTheAbove(const Choices& choices, double size, Point at) {
  if (choices.kind != ChoiceKind::FourAndNoneOfTheAbove) return;
  picAnswerSetFont(kMaxAnswerBoxes, {.face = Typeface::TimesNewRoman, .size = size, .bold = true});
  picAnswerLocatePixels(kMaxAnswerBoxes, at);
  picAnswerqvPrint(kMaxAnswerBoxes, choices.noneOfTheAboveText);
  picAnswerRestorePelkoFont(kMaxAnswerBoxes);
}

}  // namespace

void picAnswerSetParameters(const AnswerLayout& layout) { gLayout = layout; }

void picAnswerChoicesLayout(const Choices& choices, const NoneOfTheAboveStyle& none) {
  if (!gLayout) Fatal("SUB picAnswerSetParameters was not called");
  ShowBoxes(choices, RectsOf(*gLayout));
  PrintNoneOfTheAbove(
      choices, none.size,
      none.at ? AnswerText(kMaxAnswerBoxes).PixelOf(none.at->row, none.at->col) : kTextStart);
}

void picAnswerSingleBoxLayout(const Choices& choices, AnswerBoxPlace first, AnswerBoxPlace fifth,
                              const Font& font, int yOffset) {
  Require(first.at.col == 1, "the row of boxes starts in column 1");
  gLayout = {.font = font, .yOffset = yOffset};
  const float pitch = first.width + (38 - 4 * first.width) / 3;
  BoxRects rects;
  for (Rect& rect : rects) {
    rect = RectOf(first);
    first.at.col = first.at.col + pitch;
  }
  rects.back() = RectOf(fifth);
  ShowBoxes(choices, rects);
  PrintNoneOfTheAbove(choices, 16, {51, 10});
}

void picAnswerShowChoices(const Choices& choices) {
  picAnswerChoicesLayout(choices);
  for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
    picAnswerLocatePixels(box, kTextStart);
    picAnswerqvPrintExponentExpression(box, ExponentCharsToCarets(choices.InBox(box).text));
  }
}

void picAnswerPrint(int box, Cell at, const Answer& answer, const FractionStyle& style) {
  picAnswerLocate(box, at.row, at.col);
  if (answer.denominator.empty()) return picAnswerqvPrintRadicalExpression(box, answer.text);
  picAnswerqvPrintRadicalFraction(box, answer.text, answer.denominator, style);
}

void picAnswerPrintChoices(const Choices& choices, Cell at, const FractionStyle& style) {
  for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
    picAnswerPrint(box, at, choices.InBox(box), style);
  }
}

void ResetAnswerBoxes() {
  gLayout.reset();
  for (int box = 1; box <= kMaxAnswerBoxes; ++box) {
    picAnswer(box).SetVisible(false);
    picAnswerRestorePelkoFont(box);
  }
}

void picAnswerLocate(int box, double row, double col) { AnswerText(box).Locate(row, col); }

void picAnswerLocatePixels(int box, Point at) {
  AnswerText(box).cursor = at + Point{0, gLayout ? gLayout->yOffset : 0};
}

Cell picAnswerSaveCursor(int box) { return AnswerText(box).SaveCursor(); }
void picAnswerSetFont(int box, const Font& font) { picAnswer(box).font = font; }
void picAnswerSetFontSize(int box, int size) { picAnswer(box).font.size = size; }
void picAnswerRestoreFontSize(int box) { picAnswer(box).font.size = kCellFont.size; }
void picAnswerRestorePelkoFont(int box) { AnswerText(box).RestorePelkoFont(); }
void picAnswerqvPrint(int box, std::string_view text) { AnswerText(box).TextOut(text); }

void picAnswerqvPrintExponent1(int box, std::string_view text, int size) {
  AnswerText(box).PrintScript(text, Script::Exponent, size);
}

void picAnswerqvPrintExponentExpression(int box, std::string_view text, int size) {
  AnswerText(box).PrintExpression(text, size);
}

void picAnswerDrawBar(int box, double row, double col1, double col2, int thickness) {
  AnswerText(box).DrawBar(row, col1, col2, thickness);
}

void picAnswerqvPrintFraction(int box, std::string_view numerator, std::string_view denominator,
                              const FractionStyle& style) {
  PrintFraction(AnswerText(box), numerator, denominator, style);
}

void picAnswerqvPrintRadicalSign(int box, double row, double col, double width) {
  PrintRadicalSign(AnswerText(box), row, col, width);
}

void picAnswerqvPrintRadicalExpression(int box, std::string_view text) {
  PrintRadicalExpression(AnswerText(box), text, 0);
}

void picAnswerqvPrintRadicalFraction(int box, std::string_view numerator,
                                     std::string_view denominator, const FractionStyle& style) {
  PrintRadicalFraction(AnswerText(box), numerator, denominator, style);
}

}  // namespace trig
