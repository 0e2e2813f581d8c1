#include "engine/text_surface.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/scoped_value.h"
#include "base/text.h"
#include "platform/transcript.h"

namespace trig {

Point TextSurface::PixelOf(double row, double col) const {
  return {Nearest((col - 1) * metrics.cellWidth + traits.origin.x),
          Nearest((row - traits.firstRow) * metrics.lineHeight + traits.origin.y)};
}

Cell TextSurface::SaveCursor() const {
  return {.row = double(cursor.y - traits.origin.y) / metrics.lineHeight + traits.firstRow,
          .col = double(cursor.x - traits.origin.x) / metrics.cellWidth + 1};
}

void TextSurface::SkipLines(double rows) {
  cursor = {traits.origin.x, Nearest(rows * metrics.lineHeight + cursor.y)};
}

void TextSurface::RestorePelkoFont() {
  box.font = kCellFont;
  RestoreFontSize();
  if (traits.defaultColor) SetColor(*traits.defaultColor);
}

void TextSurface::TextOut(std::string_view text) {
  const PrintCall call(box, [&] { return SignsToUtf8(text); });
  if (traits.erasesCells && !dontEraseBackground) {
    box.canvas().FillRect(
        {cursor.x, cursor.y + kRowBandOffset, Len(text) * metrics.cellWidth, metrics.lineHeight},
        box.BackColor());
  }
  const int inkedLength = Len(text) - (text.ends_with(' ') ? 1 : 0);
  reached = {std::max(reached.x, cursor.x + inkedLength * metrics.cellWidth),
             std::max(reached.y, cursor.y + metrics.lineHeight)};

  const auto isSign = [&](char c) { return IsDrawnSign(ToSign(c), traits.signs); };
  while (!text.empty()) {
    int length = static_cast<int>(std::ranges::find_if(text, isSign) - text.begin());
    if (length > 0) {
      box.canvas().DrawText(cursor, text.substr(0, length), box.font, box.foreColor);
    } else {
      DrawSign(*this, ToSign(text.front()));
      length = 1;
    }
    cursor.x += length * metrics.cellWidth;
    text.remove_prefix(length);
  }
}

void TextSurface::TextOutInPlace(std::string_view text) {
  const ScopedValue start(cursor, cursor);
  TextOut(text);
}

void TextSurface::Print(std::string_view text, LineEnd end) {
  const PrintCall call(box, [&] { return ReplaceAll(SignsToUtf8(text), "\r", "\n"); });
  if (traits.lineBreaker == LineBreaker::None) return TextOut(text);

  for (const std::string& line : Split(text, kLineBreak)) {
    std::string_view rest = line;
    double room = std::max(0.0f, rightMargin - SaveCursor().col + 1);
    while (Len(rest) > room) {
      const int count = Nearest(room);
      TextOut(rest.substr(0, count));
      rest.remove_prefix(count);
      SkipLines(1);
      room = std::max(rightMargin, 1);
    }
    TextOut(rest);
    if (end == LineEnd::NewLine) SkipLines(1);
  }
}

const ScriptPlacement* TextSurface::PlacementOf(char c, Script script, int size) const {
  const auto found = std::ranges::find_if(traits.placements, [&](const ScriptPlacement& p) {
    return p.script == script && p.size == size && (!p.only || p.only == c);
  });
  return found == traits.placements.end() ? nullptr : &*found;
}

void TextSurface::CheckScriptSize(int size) const {
  // The scaled surfaces take just their own sizes; the others any size from 10 to 15.
  Require(PlacementOf(' ', Script::Exponent, size) ||
              (traits.signs != SignStyle::Scaled && size >= 10 && size <= 15),
          "no such exponent size");
}

Subscripts TextSurface::SubscriptsIn(int size) const {
  const bool lowersCodes = traits.subscripts == Subscripts::HighCodes;
  return lowersCodes && size != kScriptSize ? Subscripts::None : traits.subscripts;
}

void TextSurface::PrintScript(std::string_view text, Script script, int size, double rowShift) {
  const char marker = script == Script::Exponent ? '^' : ToChar(Sign::SubscriptMarker);
  const std::string marked = Text(marker, text, marker);
  const PrintCall call(box, [&] { return ReadScripts(marked, SubscriptsIn(size)); });
  CheckScriptSize(size);
  for (const ScriptRun& run : SplitScripts(marked, SubscriptsIn(size))) {
    PrintRun(run, size, rowShift);
  }
}

void TextSurface::PrintRun(const ScriptRun& run, int size, double rowShift) {
  // A character at a time, so that a proportional font keeps to the cells too.
  for (const char& c : run.text) {
    if (run.script == Script::Plain) {
      Print({&c, 1}, LineEnd::Stay);
      continue;
    }
    const Point base = cursor;
    const ScriptPlacement* placement = PlacementOf(c, run.script, size);
    const ScopedValue fontSize(box.font.size, placement ? size : box.font.size);
    if (placement) {
      const double shift = c == 'p' && run.script == Script::Exponent ? traits.raisedPShift : 0;
      cursor = {Nearest(base.x + (placement->cols + shift) * metrics.cellWidth),
                Nearest(base.y + (placement->rows + rowShift) * metrics.lineHeight)};
    }
    TextOut({&c, 1});
    cursor = base + Point{metrics.cellWidth, 0};
  }
}

void TextSurface::CheckMarkers(std::string_view text) const {
  const auto fail = [](const char* markers) {
    Fatal(Text("An incorrect number of ", markers,
               " characters appears in the string \r\nsupplied to SUB qvPrintExponentExpression"));
  };
  if (traits.markerCheck == MarkerCheck::Carets && CountChar(text, '^') % 2 != 0) fail("^");
  if (traits.markerCheck == MarkerCheck::CaretsAndSubscripts) {
    if (!ScriptMarkersBalanced(text)) fail("^ or Chr$(250)");
    const std::string carets = ReplaceAll(text, Text(Sign::SubscriptMarker), "^");
    Require(carets.find("^^") == std::string::npos, "two markers side by side");
  }
}

void TextSurface::PrintExpression(std::string_view text, int size, double rowShift) {
  CheckMarkers(text);
  const PrintCall call(box, [&] { return ReadScripts(text, SubscriptsIn(size)); });
  const std::vector<ScriptRun> runs = SplitScripts(text, SubscriptsIn(size));
  if (runs.size() == 1 && runs.front().script == Script::Plain) {
    return Print(runs.front().text, LineEnd::Stay);
  }
  CheckScriptSize(size);
  for (const ScriptRun& run : runs) PrintRun(run, size, rowShift);
}

void TextSurface::DrawBar(double row, double col1, double col2, int thickness,
                          std::optional<Color> color) {
  // In single precision, as the figures reckon: the middle of a row is often a tie.
  const float top = (float(row) - traits.firstRow) * gRowHeight + traits.origin.y + 12.5f;
  const Point first{Nearest((float(col1) - 1) * gColWidth + traits.origin.x), Nearest(top)};
  const Point last{Nearest(float(col2) * gColWidth + traits.origin.x - 1), first.y + thickness - 1};
  box.canvas().FillRect(Rect::Spanning(first, last), color.value_or(box.foreColor));
}

}  // namespace trig
