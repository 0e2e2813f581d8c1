#include "panels/utility_window.h"

#include "base/text.h"
#include "engine/surfaces.h"
#include "engine/word_wrap.h"
#include "forms/side_windows.h"

namespace trig {
namespace {

void ShowReason() {
  UtilityText().box.SetBackColor(kWhite);
  picUtilityLocate(1, 1);
  picUtilitySetColor(kRed);
  const std::string number = gReasonStatementNum ? Text(*gReasonStatementNum) : "";
  picUtilityWordWrap(Text("Statement #", number, " - Reason"));
  picUtilityDrawBar(1.75, 1, 31, 2);
  picUtilitySetColor(kBlack);
  picUtilityLocate(2.5, 1);
  picUtilityWordWrap(gReasonText);
}

TextSurface LoadWindow() {
  UtilityForm& form = frmGeoUtility();
  form.onActivate = ShowReason;
  TextSurface text(form.picUtility, kUtilityTraits,
                   form.picUtility.canvas().Width() / gColWidth - 2);
  text.RestorePelkoFont();
  return text;
}

}  // namespace

TextSurface& UtilityText() {
  static TextSurface text = LoadWindow();
  return text;
}

void picUtilityLocate(double row, double col) { UtilityText().Locate(row, col); }
Cell picUtilitySaveCursor() { return UtilityText().SaveCursor(); }

void picUtilitySetColor(Color color) { UtilityText().SetColor(color); }
void picUtilitySetFontSize(int size) { UtilityText().box.font.size = size; }
void picUtilityRestoreFontSize() { UtilityText().RestoreFontSize(); }
void picUtilityRestorePelkoFont() { UtilityText().RestorePelkoFont(); }
void picUtilityResetDontEraseBackground() { UtilityText().dontEraseBackground = false; }

void picUtilityqvTextOut(std::string_view text) { UtilityText().TextOutInPlace(text); }
void picUtilityqvPrint(std::string_view text) { UtilityText().Print(text, LineEnd::NewLine); }
void picUtilityqvPrints(std::string_view text) { UtilityText().Print(text, LineEnd::Stay); }
void picUtilityWordWrap(std::string_view markup) { WordWrap(UtilityText(), markup); }

void picUtilityWordWraps(std::string_view markup) {
  WordWrap(UtilityText(), markup, {.end = LineEnd::Stay});
}

void picUtilityqvPrintExponent1(std::string_view text, int size) {
  UtilityText().PrintScript(text, Script::Exponent, size);
}

void picUtilityDrawBar(double row, double col1, double col2, int thickness) {
  UtilityText().DrawBar(row, col1, col2, thickness);
}

}  // namespace trig
