#pragma once

#include <string_view>

#include "engine/fractions.h"
#include "engine/surfaces.h"

// Printing in the lesson window. Row 2 is the top row and column 40 the last; a name that ends
// in "s" leaves the cursor after the text where its twin starts a new line.
namespace trig {

void Locate(double row, double col);
void LocateRight(double cols);
Cell SaveCursor();
int CurrentRowRoundedUp();
// To column 1, that many rows down.
void SkipLines(double rows = 1);

// These hold until the next screen.
void SetColor(Color color);
void RestoreColor();
void SetFont(Typeface face, bool bold, int size);
void SetFontSize(int size);
void RestoreFontSize();
void RestorePelkoFont();
void SetExtraLineSpacing(int pixels);
// For printing inside a drawn box.
void SetDontEraseBackground();
void ResetDontEraseBackground();

// Without markup, cut at the right margin.
void qvTextOut(std::string_view text);  // leaves the cursor where it is
void qvPrint(std::string_view text = "");
void qvPrints(std::string_view text);
void qvColorPrint(std::string_view text, Color color);

// These all leave the cursor after the text.
void qvPrintExponent1(std::string_view text, int size, double rowShift = 0);
void qvPrintSubscript1(std::string_view text, int size, double rowShift = 0);
void qvPrintExponentExpression(std::string_view text, int size = kScriptSize, double rowShift = 0);
void qvPrintFraction(std::string_view numerator, std::string_view denominator,
                     const FractionStyle& style = {});
void qvPrintRadicalSign(double row, double col, double width);
void qvPrintRadicalExpression(std::string_view text, double shift = 0);
void qvPrintRadicalFraction(std::string_view numerator, std::string_view denominator,
                            const FractionStyle& style = {});

// With all the markup of markup.h.
void WordWrap(std::string_view markup);
void WordWraps(std::string_view markup);
void WordWrap38(std::string_view markup);
void WordWrapNarrow(std::string_view markup, int rightCol);
void WordWrapIndent(std::string_view markup, double indentCol);
void WordWrapIndentNarrow(std::string_view markup, double indentCol, int rightCol);

}  // namespace trig
