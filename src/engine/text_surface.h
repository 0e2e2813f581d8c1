#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/markup.h"
#include "engine/sign_drawing.h"
#include "platform/picture_box.h"

namespace trig {

inline constexpr int gColWidth = 16;
inline constexpr int gRowHeight = 25;

// A row's ink lies in a band as high as the row, this far below its top. Printing erases that band,
// and animations move it.
inline constexpr int kRowBandOffset = 4;

// The font size of exponents and subscripts, unless a caller asks for another.
inline constexpr int kScriptSize = 14;

// Where a character of an exponent or subscript goes, in rows and columns from its plain place.
struct ScriptPlacement {
  Script script;
  int size;
  double rows = 0;
  double cols = 0;
  char only = '\0';  // the one character that this is for; such entries come first
};

enum class LineBreaker {
  None,       // one endless line: no margin, no wrapping
  LookAhead,  // keeps a word together across colours, exponents and subscripts
  Backward,   // searches back from the margin, a run at a time
};

enum class MarkerCheck { None, Carets, CaretsAndSubscripts };

// The ways in which the surfaces differ.
struct SurfaceTraits {
  Point origin;                       // the top-left pixel of column 1 in the first row
  int firstRow = 1;                   // the number of that row
  std::optional<Color> defaultColor;  // comes back with the default font, if there is one
  bool erasesCells = false;           // before printing in them
  SignStyle signs = SignStyle::Lesson;

  LineBreaker lineBreaker = LineBreaker::None;
  bool knowsShorthand = false;
  int joinReserve = 0;  // columns kept free when the next run joins this one

  std::span<const ScriptPlacement> placements;
  double raisedPShift = 0;  // columns; the letter p would touch the character before it
  Subscripts subscripts = Subscripts::None;
  MarkerCheck markerCheck = MarkerCheck::None;

  double barDrop = 0.05;       // rows, of a fraction's bar
  bool richFractions = false;  // cleared first, and with all the markup in their parts
};

// What depends on a surface's font size.
struct TextMetrics {
  int fontSize = 20;
  int cellWidth = gColWidth;
  int lineHeight = gRowHeight;
  int scriptSize = kScriptSize;
};

enum class LineEnd { NewLine, Stay };

// A picture box with a grid of text cells and a print cursor.
class TextSurface {
 public:
  TextSurface(PictureBox& box, const SurfaceTraits& traits, int rightMargin = 0)
      : box(box), traits(traits), rightMargin(rightMargin) {}

  PictureBox& box;
  const SurfaceTraits& traits;
  TextMetrics metrics;
  int rightMargin;           // the last column of a line
  int extraLineSpacing = 0;  // pixels between word-wrapped lines
  bool dontEraseBackground = false;
  Color savedColor = kBlack;  // of word-wrapped text, before its first colour code and after \z
  Point cursor;               // the top-left pixel of the next character
  Point reached;              // the largest x and y that text has come to

  // The top-left pixel of a cell.
  Point PixelOf(double row, double col) const;
  void Locate(double row, double col) { cursor = PixelOf(row, col); }
  Cell SaveCursor() const;
  // To column 1, that many rows down.
  void SkipLines(double rows);

  void SetColor(Color color) { box.foreColor = savedColor = color; }
  void RestoreColor() { box.foreColor = savedColor; }
  void RestoreFontSize() { box.font.size = metrics.fontSize; }
  void RestorePelkoFont();

  // Text and signs from the cursor, a cell for each character. The cursor ends after them.
  void TextOut(std::string_view text);
  void TextOutInPlace(std::string_view text);  // the cursor stays
  // As TextOut, but cut at the right margin and broken at carriage returns. No markup.
  void Print(std::string_view text, LineEnd end);

  // All of the text as an exponent or a subscript.
  void PrintScript(std::string_view text, Script script, int size, double rowShift = 0);
  // Text with exponents and subscripts. The cursor stays on the line.
  void PrintExpression(std::string_view text, int size, double rowShift = 0);
  void PrintRun(const ScriptRun& run, int size, double rowShift = 0);

  // A bar over both columns and those between, its top at the middle of the row.
  void DrawBar(double row, double col1, double col2, int thickness,
               std::optional<Color> color = {});

 private:
  void CheckScriptSize(int size) const;
  Subscripts SubscriptsIn(int size) const;
  void CheckMarkers(std::string_view text) const;
  const ScriptPlacement* PlacementOf(char c, Script script, int size) const;
};

}  // namespace trig
