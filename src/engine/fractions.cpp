#include "engine/fractions.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/word_wrap.h"
#include "platform/transcript.h"

namespace trig {
namespace {

constexpr int kBarThickness = 3;

// One of the two ways to print the parts of a fraction.
struct PartPrinter {
  int (*width)(std::string_view text);
  void (*print)(TextSurface& surface, std::string_view text);
  std::string (*read)(const TextSurface& surface, std::string_view text);
};

int PlainWidth(std::string_view text) { return Len(text) - CountChar(text, '^'); }

void PrintPlain(TextSurface& surface, std::string_view text) {
  if (surface.traits.richFractions) return WordWrap(surface, text, {.end = LineEnd::Stay});
  surface.PrintExpression(text, kScriptSize);
}

std::string ReadPlain(const TextSurface& surface, std::string_view text) {
  return surface.traits.richFractions ? ReadMarkup(surface, text)
                                      : ReadScripts(text, surface.traits.subscripts);
}

void PrintRadicals(TextSurface& surface, std::string_view text) {
  PrintRadicalExpression(surface, text, 0);
}

std::string ReadRadicals(const TextSurface& surface, std::string_view text) {
  std::string result;
  for (const RadicalPiece& piece : SplitRadicals(text)) {
    const std::string read = ReadPlain(surface, piece.text);
    result += piece.isRadicand ? ReadRadicand(read) : read;
  }
  return result;
}

enum class Clearing { AllThreeRows, FirstCell };

void Stack(TextSurface& surface, std::string_view numerator, std::string_view denominator,
           const FractionStyle& style, const PartPrinter& parts, Clearing clearing) {
  const PrintCall call(surface.box, [&] {
    return ReadFraction(parts.read(surface, numerator), parts.read(surface, denominator));
  });
  const Point start = surface.cursor;
  const double row = surface.SaveCursor().row;
  const double col = surface.SaveCursor().col;
  const double width =
      std::max<double>(std::max(parts.width(numerator), parts.width(denominator)), style.minWidth);

  if (surface.traits.richFractions && clearing == Clearing::FirstCell) surface.TextOut(" ");
  if (surface.traits.richFractions && clearing == Clearing::AllThreeRows) {
    for (const int rows : {-1, 0, 1}) {
      surface.cursor = start + Point{0, rows * gRowHeight};
      surface.TextOut(Spaces(Nearest(width)));
    }
  }
  surface.DrawBar(row + surface.traits.barDrop + style.barShift, col, col + width - 1,
                  kBarThickness);
  surface.Locate(row - 1 + style.gap, col + (width - parts.width(numerator)) / 2);
  parts.print(surface, numerator);
  surface.Locate(row + 1 - style.gap, col + (width - parts.width(denominator)) / 2);
  parts.print(surface, denominator);
  surface.Locate(row, col + width);
}

}  // namespace

void PrintFraction(TextSurface& surface, std::string_view numerator, std::string_view denominator,
                   const FractionStyle& style) {
  Stack(surface, numerator, denominator, style, {PlainWidth, PrintPlain, ReadPlain},
        Clearing::AllThreeRows);
}

void PrintRadicalSign(TextSurface& surface, double row, double col, double width) {
  surface.Locate(row, col);
  surface.TextOut(Text(Sign::SquareRoot));
  surface.DrawBar(row - 0.6, col + 0.9, col + width, kBarThickness,
                  surface.traits.richFractions ? surface.savedColor : surface.box.foreColor);
}

void PrintRadicalExpression(TextSurface& surface, std::string_view text, double shift) {
  const PrintCall call(surface.box, [&] { return ReadRadicals(surface, text); });
  for (const RadicalPiece& piece : SplitRadicals(text)) {
    if (piece.isRadicand) {
      const auto [row, col] = surface.SaveCursor();
      PrintRadicalSign(surface, row, col - shift, PlainWidth(piece.text) + shift);
      surface.Locate(row, col + 1);
    }
    PrintPlain(surface, piece.text);
  }
}

void PrintRadicalFraction(TextSurface& surface, std::string_view numerator,
                          std::string_view denominator, const FractionStyle& style) {
  Stack(surface, numerator, denominator, style,
        {RadicalExpressionWidth, PrintRadicals, ReadRadicals}, Clearing::FirstCell);
}

int RadicalExpressionWidth(std::string_view text) {
  return PlainWidth(text) - CountChar(text, '`') / 2;
}

}  // namespace trig
