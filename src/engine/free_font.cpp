#include "engine/free_font.h"

#include <map>
#include <vector>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/scoped_value.h"
#include "base/text.h"
#include "platform/transcript.h"

namespace trig {
namespace {

Font Sized(Font font, double size) {
  font.size = size;
  return font;
}

// A smaller character printed from the top of the line stands raised.
Font ExponentFont(const Font& font, char c) {
  return Sized(font, Nearest(font.size * (c == '.' ? 0.8 : 0.66)));
}

// Returns the x after the text.
int DrawRun(Canvas& canvas, Point at, std::string_view text, const Font& font, Color color) {
  canvas.DrawText(at, text, font, color);
  return at.x + TextWidth(text, font);
}

struct FreeFontWrap {
  Font font;
  int left, right, lineHeight;

  void NewLine() const { LessonText().cursor = {left, LessonText().cursor.y + lineHeight}; }

  void Print(std::string_view text, const Font& runFont, Color color) const {
    Point& cursor = LessonText().cursor;
    const auto fits = [&](size_t length) {
      return cursor.x + TextWidth(text.substr(0, length), font) <= right;
    };
    while (!text.empty()) {
      size_t length = text.size();
      while (length > 0 && !fits(length)) {
        const size_t blank = text.rfind(' ', length - 1);
        length = blank == text.npos ? 0 : blank;
      }
      if (length == 0 && cursor.x <= left) {
        for (length = 1; length < text.size() && fits(length + 1);) ++length;
      }
      cursor.x = DrawRun(pnlLesson().canvas(), cursor, text.substr(0, length), runFont, color);
      text = TrimLeft(text.substr(length));
      if (!text.empty()) NewLine();
    }
  }
};

std::optional<FreeFontWrap> gFreeFontWrap;

struct LabelSign {
  std::vector<std::vector<Position>> strokes;  // in widths and heights of the letter A
  double advance = 1;
};

const LabelSign* LabelSignOf(Sign sign) {
  static const std::map<Sign, LabelSign> kSigns = {
      {Sign::Delta, {{{{0.55, 0.2}, {0.05, 0.75}, {0.95, 0.75}, {0.55, 0.2}}}, 1.1}},
      {Sign::Theta, {{{{0.15, 0.5}, {0.8, 0.5}}}}},
      {Sign::SquareRoot, {{{{0.1, 0.4}, {0.3, 0.3}, {0.5, 0.8}, {0.95, 0.1}}}}},
      {Sign::Degree, {}},
      {Sign::Angle, {{{{0.75, 0.2}, {0, 0.75}, {0.75, 0.75}}}}}};
  const auto found = kSigns.find(sign);
  return found == kSigns.end() ? nullptr : &found->second;
}

// Returns how far the label moves on.
double PrintLabelCharacter(PictureBox& box, char c, Position at) {
  const Sign sign = ToSign(c);
  const double width = box.TextWidth("A");
  const double height = box.TextHeight();
  const auto place = [&](Position p) { return Position{at.x + p.x * width, at.y - p.y * height}; };

  if (sign >= Sign::Raised0 && sign <= Sign::Raised9) {
    const ScopedValue size(box.font.size, box.font.size - 3);
    box.PrintAt(place({0.05, 0}), NumToStr(c - ToChar(Sign::Raised0)));
    return 0.9 * width;
  }
  if (sign == Sign::Pi) {
    // The label's own font has it, as heavy and as high as the letters around it.
    const ScopedValue symbolCodes(box.font.symbolCodes, true);
    box.PrintAt(at, "p");
    return box.TextWidth("p");
  }
  const LabelSign* drawn = LabelSignOf(sign);
  if (!drawn) {
    box.PrintAt(at, {&c, 1});
    return box.TextWidth({&c, 1});
  }
  const ScopedValue penWidth(box.drawWidth, sign == Sign::Degree ? 1 : 2);
  const ScopedValue fill(box.fill, std::nullopt);
  if (sign == Sign::Theta) box.PrintAt(at, "O");
  if (sign == Sign::Degree) box.Circle(place({0.4, 0.3}), 0.2 * width);
  for (const std::vector<Position>& points : drawn->strokes) {
    for (size_t i = 1; i < points.size(); ++i) box.Line(place(points[i - 1]), place(points[i]));
  }
  return drawn->advance * width;
}

TextSurface* CursorOwner(const PictureBox& box) {
  return &box == &pnlLesson() ? &LessonText() : &box == &picWiperBox() ? &WiperText() : nullptr;
}

}  // namespace

void PrintShadowedText(PictureBox& box, Point at, std::string_view text,
                       const HeadingStyle& style) {
  Require(style.shadowThickness >= 0 && style.shadowThickness <= 3, "no such shadow");
  const PrintCall call(box, [&] { return ReadScripts(Trim(text), Subscripts::None); });
  for (int copy = 0; copy <= style.shadowThickness; ++copy) {
    const Color color = copy < style.shadowThickness ? style.shadowColor : style.frontColor;
    Point pen = at + Point{-copy, copy};
    for (const auto& [script, run] : SplitScripts(text, Subscripts::None)) {
      if (script == Script::Plain) {
        pen.x = DrawRun(box.canvas(), pen, run, style.font, color);
        continue;
      }
      for (const char& c : run) {
        pen.x = DrawRun(box.canvas(), pen, {&c, 1}, ExponentFont(style.font, c), color);
      }
    }
  }
}

void PrintNiceHeading(TextTargetIndex target, std::string_view text, Cell at,
                      const HeadingStyle& style, RestoreFont restore) {
  Require(at.col == kCentred || (at.col >= 1 && at.col <= gRightMarginCol), "no such column");
  TextSurface& surface = target > 0 ? TargetText(target) : target < 0 ? WiperText() : LessonText();
  const std::string heading = ExpandQuotes(text);
  // In cells of the lesson grid, whatever the font size of a comment box.
  Point pixel = TextSurface(surface.box, surface.traits).PixelOf(at.row, at.col);
  if (at.col == kCentred) {
    const std::string shown = StripChars(heading, "^");
    pixel.x = Nearest((surface.box.canvas().Width() - TextWidth(shown, style.font)) / 2.0);
    if (shown != heading) pixel.x += gColWidth;
  }
  PrintShadowedText(surface.box, pixel, heading, style);

  TextSurface& restored = restore == RestoreFont::OfTarget ? TargetText(target) : surface;
  restored.RestorePelkoFont();
  restored.RestoreColor();
}

void NonPelkoWordWrapSetup(const Font& font, int left, int right, int lineGap) {
  pnlLesson().font = font;
  gFreeFontWrap = {font, left, right, TextHeight(font) + lineGap};
}

void NonPelkoWordWrapReset() { gFreeFontWrap.reset(); }

void NonPelkoWordWraps(std::string_view markup) {
  if (!gFreeFontWrap) {
    Fatal("You are calling NonPelkoWordWrap\rbut haven't called NonPelkoWordWrapSetup");
  }
  const FreeFontWrap& wrap = *gFreeFontWrap;
  const PrintCall call(pnlLesson(), [&] { return ReadColored(markup, Subscripts::None); });
  for (const auto& [color, piece] : SplitColors(markup, LessonText().savedColor)) {
    const std::vector<std::string> lines = Split(piece, kLineBreak);
    for (const std::string& line : lines) {
      if (&line != &lines.front()) wrap.NewLine();
      for (const auto& [script, run] : SplitScripts(line, Subscripts::None)) {
        if (script == Script::Plain) {
          wrap.Print(run, wrap.font, color);
        } else {
          for (const char& c : run) wrap.Print({&c, 1}, ExponentFont(wrap.font, c), color);
        }
      }
    }
  }
  LessonText().RestoreColor();
}

void NonPelkoWordWrap(std::string_view markup) {
  NonPelkoWordWraps(markup);
  gFreeFontWrap->NewLine();
}

void qvPrintInFont(std::string_view text, Cell end, int yOffset, Color color, const Font& font,
                   std::string_view suffix) {
  std::string shown = ReplaceAll(ExpandQuotes(text), R"(\215\)", "\xD7");
  shown = ReplaceAll(ReplaceAll(shown, R"(\255\)", " "), Text(Sign::Blank), " ");
  const PrintCall call(pnlLesson(),
                       [&] { return ReadScripts(Text(shown, suffix), Subscripts::None); });
  Point& cursor = LessonText().cursor;
  cursor = LessonText().PixelOf(end.row, end.col + 1) + Point{-TextWidth(shown, font), 0};
  std::vector<ScriptRun> runs = SplitScripts(shown, Subscripts::None);
  runs.push_back({Script::Plain, std::string(suffix)});
  for (const auto& [script, run] : runs) {
    const int raise = script == Script::Plain ? 0 : 4;  // both in pixels and in points
    cursor.x = DrawRun(pnlLesson().canvas(), cursor + Point{0, yOffset - raise}, run,
                       Sized(font, font.size - raise), color);
  }
}

Position PrintFigureLabel(PictureBox& box, std::string_view text, Position at,
                          const LabelStyle& style) {
  const PrintCall call(box,
                       [&] { return ReadScripts(ExponentCharsToCarets(text), Subscripts::None); });
  const ScopedValue color(box.foreColor, style.color.value_or(box.foreColor));
  const ScopedValue size(box.font.size, style.size.value_or(box.font.size));
  for (const char c : text) at.x = at.x + PrintLabelCharacter(box, c, at);
  return at;
}

void PictureWordWrap(PictureBox& box, std::string_view text, const PictureParagraph& paragraph) {
  const std::string blank = Text(Sign::Blank);
  const PrintCall call(box, [&] {
    return PlainToUtf8(ReplaceAll(ReplaceAll(CollapseSpaces(text), blank, " "), "\r", "\n"));
  });
  TextSurface* owner = CursorOwner(box);
  Require(paragraph.start || owner, "this picture box has no cursor");
  const ScopedValue color(box.foreColor, paragraph.color);
  const ScopedValue font(box.font, paragraph.font);
  box.current = paragraph.start ? *paragraph.start : box.FromPixel(owner->cursor);

  const float limit = box.FromPixel({box.canvas().Width(), 0}).x - paragraph.rightMargin;
  for (const std::string& word : Split(ReplaceAll(text, "\r", " \r "), ' ')) {
    if (word.empty()) continue;
    const bool isBreak = word.front() == kLineBreak;
    const std::string shown = ReplaceAll(word, blank, " ");
    if (isBreak || box.current.x + box.TextWidth(shown) > limit) {
      box.current = {paragraph.leftMargin, box.current.y + paragraph.lineHeight};
    }
    if (!isBreak) box.Print(shown + " ");
  }
  if (owner) owner->cursor = box.ToPixel(box.current);
}

}  // namespace trig
