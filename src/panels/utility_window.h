#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text_surface.h"

// The window "Reasons - Explanations". Its rows count from 1.
namespace trig {

// What the window shows each time that it is activated.
inline std::optional<int> gReasonStatementNum;
inline std::string gReasonText;

// The window's text. The first call makes the window, hidden.
TextSurface& UtilityText();

void picUtilityLocate(double row, double col);
Cell picUtilitySaveCursor();

void picUtilitySetColor(Color color);
void picUtilitySetFontSize(int size);
void picUtilityRestoreFontSize();
void picUtilityRestorePelkoFont();
void picUtilityResetDontEraseBackground();

// The markup is colour codes, exponents, "~" and line breaks.
void picUtilityqvTextOut(std::string_view text);
void picUtilityqvPrint(std::string_view text = "");
void picUtilityqvPrints(std::string_view text);
void picUtilityWordWrap(std::string_view markup);
void picUtilityWordWraps(std::string_view markup);
void picUtilityqvPrintExponent1(std::string_view text, int size);
void picUtilityDrawBar(double row, double col1, double col2, int thickness);

}  // namespace trig
