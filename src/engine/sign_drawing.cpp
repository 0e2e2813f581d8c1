#include "engine/sign_drawing.h"

#include <map>
#include <vector>

#include "base/fatal.h"
#include "base/text.h"
#include "engine/text_surface.h"
#include "forms/glyph_sheet.h"
#include "platform/transcript.h"

namespace trig {
namespace {

enum class LetterFont {
  Surface,
  Symbol,         // bold, in the letter's size
  SurfaceSymbol,  // the Symbol font's code shown in the surface's own font
};

struct Letter {
  char code = '\0';
  Point at;
  int size = 0;  // 0: the surface's
  LetterFont font = LetterFont::Surface;
};

struct Stroke {
  int penWidth;
  std::vector<Point> points;
};

// All positions are pixels from the top-left corner of the sign's cell.
struct Drawing {
  Letter letter;
  std::vector<Stroke> strokes;
  std::vector<Rect> blocks;
  int circleRadius = 0;
  bool fromGlyphSheet = false;
};

using Drawings = std::map<Sign, Drawing>;

Drawing Symbol(int size, char code, int y) {
  return {.letter = {code, {0, y}, size, LetterFont::Symbol}};
}
// The surface's font has it, as heavy and as high as the letters around it, in every size.
const Drawing kPi{.letter = {'p', {}, 0, LetterFont::SurfaceSymbol}};
Drawing Barred(char letter) { return {.letter = {letter}, .strokes = {{3, {{0, 3}, {15, 3}}}}}; }
Drawing Strokes(std::vector<Stroke> strokes) { return {.strokes = std::move(strokes)}; }
Drawing Blocks(std::vector<Rect> blocks) { return {.blocks = std::move(blocks)}; }
Drawing Glyph() { return {.fromGlyphSheet = true}; }

Drawings LessonSigns() {
  using enum Sign;
  // Strokes do not shrink in an exponent, so neither may a letter that they must meet.
  constexpr int kFullSize = 20;
  const Stroke underline{3, {{1, 21}, {13, 21}}};
  return {
      {Delta, Strokes({{2, {{2, 22}, {8, 7}, {14, 22}, {2, 22}}}})},
      {Theta, {.letter = {'0', {}, kFullSize}, .strokes = {{3, {{4, 14}, {12, 14}}}}}},
      {RaisedMinus, Blocks({{5, 10, 8, 2}})},
      {GreaterOrEqual, Strokes({{3, {{1, 5}, {13, 11}, {1, 17}}}, underline})},
      {LessOrEqual, Strokes({{3, {{13, 5}, {1, 11}, {13, 17}}}, underline})},
      {SquareRoot, Strokes({{3, {{1, 10}, {4, 8}, {9, 22}, {15, 0}}}})},
      {Division, Blocks({{2, 14, 12, 3}, {7, 8, 3, 3}, {7, 21, 3, 3}})},
      {LeftArrow, Glyph()},
      {RightArrow, Symbol(16, '\xAE', 0)},
      {Cross, Strokes({{3, {{3, 11}, {12, 19}}}, {3, {{3, 19}, {12, 11}}}})},
      {RaisedPlus, Blocks({{5, 10, 8, 2}, {8, 6, 2, 9}})},
      {CircleWithDot, {.blocks = {{7, 14, 2, 2}}, .circleRadius = 6}},
      {ABar, Barred('a')},
      {BBar, Barred('b')},
      {CBar, Barred('c')},
      {DBar, Barred('d')},
      {EBar, Barred('e')},
      {OBar, Barred('o')},
      {Congruent,
       {.letter = {'~', {0, -6}, kFullSize},
        .strokes = {{2, {{1, 16}, {13, 16}}}, {2, {{1, 20}, {13, 20}}}}}},
      {Parallel, Strokes({{3, {{5, 4}, {5, 24}}}, {3, {{10, 4}, {10, 24}}}})},
      {Perpendicular, Strokes({{3, {{7, 7}, {7, 21}}}, underline})},
      {Parallelogram, Strokes({{2, {{7, 8}, {14, 8}, {9, 22}, {2, 22}, {7, 8}}},
                               {1, {{6, 7}, {14, 7}}},
                               {1, {{2, 22}, {11, 22}}}})},
      {Square, Strokes({{2, {{4, 8}, {12, 8}, {12, 22}, {4, 22}, {4, 8}}}})},
      {Trapezoid,
       Strokes({{2, {{5, 11}, {11, 11}, {14, 22}, {2, 22}, {5, 11}}}, {1, {{5, 10}, {11, 10}}}})},
      {PBar, Barred('p')},
      {Similar, {.letter = {'~'}}},
      {PlusOrMinus, Strokes({{3, {{1, 12}, {13, 12}}}, {3, {{7, 5}, {7, 21}}}, underline})},
      {Degree, {.letter = {'o', {2, -3}, 14}}},
      {Angle, Strokes({{3, {{12, 5}, {1, 21}, {12, 21}}}})},
      {Infinity, Symbol(18, '\xA5', -2)},
      {VerticalBar, Blocks({{7, 5, 3, 21}})},
      {NotEqual,
       Strokes({{3, {{11, 5}, {3, 22}}}, {3, {{1, 11}, {13, 11}}}, {3, {{1, 16}, {13, 16}}}})},
      {Approximately, Glyph()},
      {Alpha, Glyph()},
      {Beta, Glyph()},
      {Dot, {.letter = {'\xB7', {0, -1}}}},  // any lower, it reads as a decimal point
      {Pi, kPi},
      {Bullet, Blocks({{4, 12, 8, 8}})},
      {Blank, {}},
  };
}

Drawings ScaledSigns(Rect minus, Rect cross, Rect dot) {
  const int right = cross.x + cross.width;
  const int bottom = cross.y + cross.height;
  return {{Sign::RaisedMinus, Blocks({minus})},
          {Sign::Cross, Strokes({{2, {{cross.x, cross.y}, {right, bottom}}},
                                 {2, {{cross.x, bottom}, {right, cross.y}}}})},
          {Sign::Dot, Blocks({dot})},
          {Sign::Pi, kPi},
          {Sign::Blank, {}}};
}

const Drawings* ScaledSigns(int fontSize) {
  static const std::map<int, Drawings> kBySize = {
      {15, ScaledSigns({4, 8, 6, 2}, {2, 8, 6, 6}, {4, 11, 3, 3})},
      {12, ScaledSigns({3, 7, 5, 2}, {2, 7, 5, 5}, {3, 9, 3, 3})},
      {10, ScaledSigns({2, 5, 5, 2}, {1, 6, 4, 4}, {3, 7, 2, 2})}};
  const auto found = kBySize.find(fontSize);
  return found == kBySize.end() ? nullptr : &found->second;
}

Drawings With(Drawings differences, Drawings base) {
  differences.merge(base);
  return differences;
}

struct SignSet {
  Drawings drawings;
  GlyphTarget glyphs = GlyphTarget::BlackOnWhite;
  int glyphDrop = kRowBandOffset;
  bool symbolsRestoreFont = true;
};

std::map<SignStyle, SignSet> SignSets() {
  using enum Sign;
  const Drawings lesson = LessonSigns();
  const Drawings panel = With({{RightArrow, Glyph()}, {Infinity, Glyph()}}, lesson);
  // Two choices may differ by this sign alone, so it is as heavy as a fraction's bar.
  const Drawings answer = With({{RaisedMinus, Blocks({{1, 9, 11, 3}})}}, panel);
  const Drawing squareDot = Blocks({{5, 14, 4, 4}});
  Drawings utility = With({{Infinity, Glyph()}, {Dot, squareDot}}, lesson);
  utility.erase(LeftArrow);
  utility.erase(RightArrow);
  return {{SignStyle::Lesson, {lesson, GlyphTarget::WhiteOnBlue}},
          {SignStyle::Wiper, {With({{Infinity, Symbol(16, '\xA5', 0)}}, lesson)}},
          {SignStyle::Answer, {answer, GlyphTarget::BlackOnLightCyan, 1}},
          {SignStyle::Graph, {With({{Dot, squareDot}}, panel)}},
          {SignStyle::Utility, {utility}},
          {SignStyle::Scaled, {.drawings = *ScaledSigns(12), .symbolsRestoreFont = false}}};
}

const SignSet& SignSetOf(SignStyle style) {
  static const std::map<SignStyle, SignSet> kSets = SignSets();
  return kSets.at(style);
}

Font FontOf(const Letter& letter, Font font) {
  if (letter.font == LetterFont::Symbol) font = {.face = Typeface::Symbol, .bold = true};
  font.symbolCodes = letter.font == LetterFont::SurfaceSymbol;
  if (letter.size) font.size = letter.size;
  return font;
}

void DrawLetter(TextSurface& surface, const Letter& letter, const SignSet& set) {
  PictureBox& box = surface.box;
  const Point at = surface.cursor + letter.at;
  const Font font = FontOf(letter, box.font);
  if (letter.font == LetterFont::Surface) {
    box.canvas().DrawText(at, {&letter.code, 1}, font, box.foreColor);
    return;
  }
  box.canvas().DrawCharacter(at, surface.metrics.cellWidth, letter.code, font, box.foreColor);
  if (set.symbolsRestoreFont) surface.RestorePelkoFont();
}

void DrawSpecialCharBitmap(TextSurface& surface, Sign sign, const SignSet& set) {
  surface.box.canvas().Copy(GlyphSheet(), GlyphCell(sign, set.glyphs),
                            surface.cursor + Point{0, set.glyphDrop});
}

void DrawShapes(TextSurface& surface, Sign sign, const Drawing& drawing) {
  Canvas& canvas = surface.box.canvas();
  const Color color = surface.box.foreColor;
  bool cut = false;
  const auto place = [&](Point point) {
    const Point at = surface.cursor + point;
    cut |= at.x < 0 || at.y < 0 || at.x >= canvas.Width() || at.y >= canvas.Height();
    return at;
  };
  for (const auto& [penWidth, points] : drawing.strokes) {
    for (size_t i = 1; i < points.size(); ++i) {
      canvas.DrawLine(place(points[i - 1]), place(points[i]), {color, penWidth});
    }
  }
  for (const auto [x, y, width, height] : drawing.blocks) {
    canvas.FillRect(Rect::Spanning(place({x, y}), place({x + width - 1, y + height - 1})), color);
  }
  if (drawing.circleRadius) canvas.DrawCircle(place({8, 15}), drawing.circleRadius, {color, 2});
  if (cut) ReportCutText(Text(sign));
}

}  // namespace

bool IsDrawnSign(Sign sign, SignStyle style) {
  return sign >= Sign::Delta && SignSetOf(style).drawings.contains(sign);
}

void DrawSign(TextSurface& surface, Sign sign) {
  if (sign == Sign::Blank) return;
  const SignSet& set = SignSetOf(surface.traits.signs);
  const Drawings* drawings = surface.traits.signs == SignStyle::Scaled
                                 ? ScaledSigns(surface.metrics.fontSize)
                                 : &set.drawings;
  Require(drawings, "no signs in this font size");
  const Drawing& drawing = drawings->at(sign);
  if (drawing.fromGlyphSheet) DrawSpecialCharBitmap(surface, sign, set);
  if (drawing.letter.code) DrawLetter(surface, drawing.letter, set);
  DrawShapes(surface, sign, drawing);
}

}  // namespace trig
