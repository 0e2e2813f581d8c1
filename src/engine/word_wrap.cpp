#include "engine/word_wrap.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/transcript.h"

namespace trig {
namespace {

constexpr auto npos = std::string_view::npos;

std::string Expand(const TextSurface& surface, std::string_view markup) {
  return surface.traits.knowsShorthand ? ExpandTrigShorthand(markup) : ExpandQuotes(markup);
}

// The lines being filled. Both line breakers write through it.
class Paragraph {
 public:
  Paragraph(TextSurface& surface, const WrapOptions& options)
      : surface(surface),
        rightCol(options.rightCol.value_or(surface.rightMargin)),
        left_(surface.PixelOf(0, std::min<double>(options.indentCol, std::max(rightCol, 1))).x) {}

  TextSurface& surface;
  const int rightCol;

  float Col() const { return surface.SaveCursor().col; }
  bool AtLineStart() const { return surface.cursor.x <= left_; }

  void NewLine() {
    surface.cursor = {left_,
                      surface.cursor.y + surface.metrics.lineHeight + surface.extraLineSpacing};
  }

  void Print(Script script, std::string_view text) {
    if (script == Script::Plain) return surface.TextOut(text);
    surface.PrintRun({script, std::string(text)}, surface.metrics.scriptSize);
  }

  // For a word that no line can hold.
  void PrintCutting(Script script, std::string_view word) {
    for (const char& c : word) {
      if (Col() > rightCol && !AtLineStart()) NewLine();
      Print(script, {&c, 1});
    }
  }

 private:
  int left_;
};

// The lesson window's line breaker.

int VisibleLength(std::string_view text) { return Len(StripScriptMarkers(text)); }

// How many characters of the text go on this line: all, those before a blank, or (npos) none.
// The last word stays only with the `joined` columns that continue it in the next colour.
size_t FindWrapPoint(int col, int rightCol, std::string_view text, int joined) {
  const int room = rightCol - col + 1;
  if (room <= 0) return npos;
  if (VisibleLength(text) + (text.ends_with(' ') ? 0 : joined) <= room) return text.size();

  const std::string words = ProtectScriptSpaces(text);
  size_t point = npos;
  for (size_t blank = words.find(' ');
       blank != npos && VisibleLength(text.substr(0, blank)) <= room;
       blank = words.find(' ', blank + 1)) {
    point = blank;
  }
  return point;
}

void BreakLookingAhead(Paragraph& paragraph, std::string_view text, std::string_view following) {
  TextSurface& surface = paragraph.surface;
  const int joined = Len(following.substr(0, ProtectScriptSpaces(following).find(' ')));
  for (;;) {
    const int col = Nearest(paragraph.Col());
    const size_t point = FindWrapPoint(col, paragraph.rightCol, text, joined);
    if (point == npos && paragraph.AtLineStart()) {
      const std::string_view word = text.substr(0, ProtectScriptSpaces(text).find(' '));
      for (const auto& [script, run] : SplitScripts(word, surface.traits.subscripts)) {
        paragraph.PrintCutting(script, run);
      }
      text.remove_prefix(word.size());
      if (text.empty()) return;
    } else if (point == npos) {
      paragraph.NewLine();
      if (text.starts_with(' ')) text.remove_prefix(1);
    } else {
      surface.PrintExpression(text.substr(0, point), surface.metrics.scriptSize);
      // A last blank that falls just past the margin is dropped; what follows starts a new line.
      if (point == text.size() || point + 1 == text.size()) return;
      text = TrimLeft(text.substr(point));
      paragraph.NewLine();
      if (text.empty()) return;
    }
  }
}

// The panels' line breaker.

bool Joins(std::string_view next) { return !next.empty() && next.front() != ' '; }

// The columns by which the runs from here on continue a word.
int RestOfWord(std::span<const ScriptRun> runs, bool joinsNextPiece) {
  int length = 0;
  for (const auto& [script, text] : runs) {
    const size_t blank = script == Script::Plain ? text.find(' ') : npos;
    if (blank != npos) return length + static_cast<int>(blank);
    length += Len(text);
  }
  return runs.empty() ? 0 : length + joinsNextPiece;
}

// `tail` columns must fit after the run, so that no line breaks between a base and its exponent.
void BreakRun(Paragraph& paragraph, const ScriptRun& run, bool joinsNext, int tail) {
  const Script script = run.script;
  std::string_view text = run.text;
  TextSurface& surface = paragraph.surface;
  const int width = paragraph.rightCol - (joinsNext ? surface.traits.joinReserve : 0);
  while (!text.empty()) {
    const float col = paragraph.Col();
    const float endCol = col - 1 + Len(text);
    // Text that the next run joins may not end in the last column.
    const int lastCol = joinsNext && endCol == width ? width - 1 : width;
    if (endCol <= lastCol && endCol + tail <= width) return paragraph.Print(script, text);

    const int room = Nearest(lastCol - col + 2) - 1;
    const size_t blank = room < 0 ? npos : text.rfind(' ', room);
    if (blank != npos) {
      paragraph.Print(script, text.substr(0, blank));
      surface.cursor.x += surface.metrics.cellWidth;
      text = TrimLeft(text.substr(blank));
      if (!text.empty()) paragraph.NewLine();
    } else if (paragraph.AtLineStart()) {
      const std::string_view word = text.substr(0, text.find(' ', 1));
      paragraph.PrintCutting(script, word);
      text.remove_prefix(word.size());
    } else {
      paragraph.NewLine();
    }
  }
}

void BreakBackward(Paragraph& paragraph, std::string_view text, std::string_view following) {
  std::vector<ScriptRun> runs;
  for (ScriptRun& run : SplitScripts(text, paragraph.surface.traits.subscripts)) {
    if (run.script == Script::Plain) {
      runs.push_back(std::move(run));
    } else {
      for (const char c : run.text) runs.push_back({run.script, {c}});
    }
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    const bool joinsNext = Joins(i + 1 < runs.size() ? runs[i + 1].text : following);
    const bool startsWord =
        i == 0 || runs[i - 1].text.ends_with(' ') || runs[i].text.find(' ') != npos;
    const int tail = startsWord ? RestOfWord(std::span(runs).subspan(i + 1), Joins(following)) : 0;
    BreakRun(paragraph, runs[i], joinsNext, tail);
  }
}

}  // namespace

void WordWrap(TextSurface& surface, std::string_view markup, const WrapOptions& options) {
  const PrintCall call(surface.box, [&] { return ReadMarkup(surface, markup); });
  Paragraph paragraph(surface, options);
  const bool looksAhead = surface.traits.lineBreaker == LineBreaker::LookAhead;
  if (looksAhead && paragraph.rightCol < 10) Fatal("The value of wid is too small");
  const auto breakLine = looksAhead ? BreakLookingAhead : BreakBackward;

  const std::vector<ColorPiece> pieces = SplitColors(Expand(surface, markup), surface.savedColor);
  std::string following;
  for (const ColorPiece& piece : pieces) following += piece.text;

  for (const ColorPiece& piece : pieces) {
    following.erase(0, piece.text.size());
    surface.box.foreColor = piece.color;
    const std::vector<std::string> lines = Split(piece.text, kLineBreak);
    for (const std::string& line : lines) {
      if (&line != &lines.front()) paragraph.NewLine();
      if (!line.empty()) breakLine(paragraph, line, following);
    }
  }
  if (options.end == LineEnd::NewLine) paragraph.NewLine();
  surface.RestoreColor();
}

std::string ReadMarkup(const TextSurface& surface, std::string_view markup) {
  return ReadColored(Expand(surface, markup), surface.traits.subscripts);
}

}  // namespace trig
