#pragma once

#include <optional>
#include <string_view>

#include "base/choices.h"
#include "engine/fractions.h"
#include "engine/surfaces.h"

// The lettered boxes that show a problem's choices, numbered from 1.
namespace trig {

enum class AnswerLayoutKind {
  OneColumn = 1,
  TwoColumns,             // A B / C D / E
  TwoColumnsLastCentred,  // the same, with E in the middle
  ThreeOverTwo,           // A B C / D E
};

struct AnswerLayout {
  AnswerLayoutKind kind = AnswerLayoutKind::TwoColumns;
  Single firstRow = 0;
  Single col1 = 0;
  Single col2 = 0;
  Single col3 = 0;
  Single width = 0;  // columns
  int height = 0;    // pixels
  int gap = 0;       // pixels between two rows of boxes
  Font font = kCellFont;
  int yOffset = 0;  // pixels by which the texts start lower
};

// Each screen that poses a problem states its layout again.
void picAnswerSetParameters(const AnswerLayout& layout);

// Lays out the boxes and prints each answer on one line.
void picAnswerShowChoices(const Choices& choices);

struct NoneOfTheAboveStyle {
  double size = 18;
  std::optional<Cell> at;  // of its box; none: where a one-line answer starts
};

// For lessons that print the answers themselves, with the routines further down. Both show the
// boxes, empty but for "None of the above".
void picAnswerChoicesLayout(const Choices& choices, const NoneOfTheAboveStyle& none = {});

struct AnswerBoxPlace {
  Cell at;
  Single width = 0;  // columns
  int height = 0;    // pixels
};
// Four boxes like `first` side by side across 38 columns, and a fifth anywhere.
void picAnswerSingleBoxLayout(const Choices& choices, AnswerBoxPlace first, AnswerBoxPlace fifth,
                              const Font& font = kCellFont, int yOffset = 0);

// Prints the answer from a cell of its box: on one line, or stacked over its denominator.
void picAnswerPrint(int box, Cell at, const Answer& answer, const FractionStyle& style = {});
// The same for every answer.
void picAnswerPrintChoices(const Choices& choices, Cell at, const FractionStyle& style = {});

// Hides the boxes and forgets their layout.
void ResetAnswerBoxes();

// Row 1, column 1 is a box's top-left corner. Printing never starts a new line.
void picAnswerLocate(int box, double row, double col);
void picAnswerLocatePixels(int box, Point at);
Cell picAnswerSaveCursor(int box);
void picAnswerSetFont(int box, const Font& font);
void picAnswerSetFontSize(int box, int size);
void picAnswerRestoreFontSize(int box);
void picAnswerRestorePelkoFont(int box);
void picAnswerqvPrint(int box, std::string_view text);
void picAnswerqvPrintExponent1(int box, std::string_view text, int size);
void picAnswerqvPrintExponentExpression(int box, std::string_view text, int size = kScriptSize);
void picAnswerDrawBar(int box, double row, double col1, double col2, int thickness);
void picAnswerqvPrintFraction(int box, std::string_view numerator, std::string_view denominator,
                              const FractionStyle& style = {});
void picAnswerqvPrintRadicalSign(int box, double row, double col, double width);
void picAnswerqvPrintRadicalExpression(int box, std::string_view text);
void picAnswerqvPrintRadicalFraction(int box, std::string_view numerator,
                                     std::string_view denominator, const FractionStyle& style = {});

}  // namespace trig
