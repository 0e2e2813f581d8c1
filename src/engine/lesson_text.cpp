#include "engine/lesson_text.h"

#include "base/numbers.h"
#include "engine/word_wrap.h"

namespace trig {

void Locate(double row, double col) { LessonText().Locate(row, col); }
void LocateRight(double cols) { Locate(SaveCursor().row, SaveCursor().col + cols); }
Cell SaveCursor() { return LessonText().SaveCursor(); }
int CurrentRowRoundedUp() { return RoundUp(SaveCursor().row); }
void SkipLines(double rows) { LessonText().SkipLines(rows); }

void SetColor(Color color) { LessonText().SetColor(color); }
void RestoreColor() { LessonText().RestoreColor(); }
void SetFont(Typeface face, bool bold, int size) { pnlLesson().font = {face, double(size), bold}; }
void SetFontSize(int size) { pnlLesson().font.size = size; }
void RestoreFontSize() { LessonText().RestoreFontSize(); }
void RestorePelkoFont() { LessonText().RestorePelkoFont(); }
void SetExtraLineSpacing(int pixels) { LessonText().extraLineSpacing = pixels; }
void SetDontEraseBackground() { LessonText().dontEraseBackground = true; }
void ResetDontEraseBackground() { LessonText().dontEraseBackground = false; }

void qvTextOut(std::string_view text) { LessonText().TextOutInPlace(text); }

void qvPrint(std::string_view text) { LessonText().Print(text, LineEnd::NewLine); }
void qvPrints(std::string_view text) { LessonText().Print(text, LineEnd::Stay); }

void qvColorPrint(std::string_view text, Color color) {
  pnlLesson().foreColor = color;
  qvPrint(text);
  RestoreColor();
}

void qvPrintExponent1(std::string_view text, int size, double rowShift) {
  LessonText().PrintScript(text, Script::Exponent, size, rowShift);
}

void qvPrintSubscript1(std::string_view text, int size, double rowShift) {
  LessonText().PrintScript(text, Script::Subscript, size, rowShift);
}

void qvPrintExponentExpression(std::string_view text, int size, double rowShift) {
  LessonText().PrintExpression(text, size, rowShift);
}

void qvPrintFraction(std::string_view numerator, std::string_view denominator,
                     const FractionStyle& style) {
  PrintFraction(LessonText(), numerator, denominator, style);
}

void qvPrintRadicalSign(double row, double col, double width) {
  PrintRadicalSign(LessonText(), row, col, width);
}

void qvPrintRadicalExpression(std::string_view text, double shift) {
  PrintRadicalExpression(LessonText(), text, shift);
}

void qvPrintRadicalFraction(std::string_view numerator, std::string_view denominator,
                            const FractionStyle& style) {
  PrintRadicalFraction(LessonText(), numerator, denominator, style);
}

void WordWrap(std::string_view markup) { WordWrap(LessonText(), markup); }
void WordWraps(std::string_view markup) { WordWrap(LessonText(), markup, {.end = LineEnd::Stay}); }
void WordWrap38(std::string_view markup) { WordWrapNarrow(markup, 38); }

void WordWrapNarrow(std::string_view markup, int rightCol) {
  WordWrap(LessonText(), markup, {.rightCol = rightCol});
}

void WordWrapIndent(std::string_view markup, double indentCol) {
  WordWrapIndentNarrow(markup, indentCol, gRightMarginCol);
}

void WordWrapIndentNarrow(std::string_view markup, double indentCol, int rightCol) {
  WordWrap(LessonText(), markup, {.indentCol = indentCol, .rightCol = rightCol});
  SkipLines(0);
}

}  // namespace trig
