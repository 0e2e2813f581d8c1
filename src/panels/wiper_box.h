#pragma once

#include <string_view>

#include "engine/fractions.h"
#include "engine/surfaces.h"
#include "figures/block_mover.h"

// The wiper box: a band of text across the lesson window that is wiped clean between the steps of
// a worked example. Its own rows count from 1.
namespace trig {

struct WiperLayout {
  Single row = 20;    // of the lesson window
  int width = 38;     // columns of text; the box has one more on each side
  Single height = 0;  // rows; 0 reaches to the bottom of the lesson window
  Color backColor = kWhite;
  Color foreColor = kBlack;
};

// Centres and clears the box, but does not show it.
void wbPrepare(const WiperLayout& layout);
// Clears it too.
void wbShow();
void wbHide();

// Slides a bar down the box, which ends empty with the cursor in its first cell.
void wbWipe(int speed = 50);
void wbAnim(CellBlock block, Direction direction, float distance, Trail trail, int speed);

void wbLocate(double row, double col);
Cell wbSaveCursor();
void wbSkipLines(double rows = 1);

void wbSetColor(Color color);
void wbSetBackColor(Color color);
void wbSetFontSize(int size);
void wbRestoreFontSize();
void wbRestorePelkoFont();
void wbSetExtraLineSpacing(int pixels);
void wbSetDontEraseBackground();
void wbResetDontEraseBackground();

// As their namesakes in engine/lesson_text.h, but there are no subscript markers.
void wbqvTextOut(std::string_view text);
void wbqvPrint(std::string_view text = "");
void wbqvPrints(std::string_view text);
void wbWordWrap(std::string_view markup);
void wbWordWraps(std::string_view markup);
void wbqvPrintExponent1(std::string_view text, int size);
void wbqvPrintExponentExpression(std::string_view text, int size = kScriptSize);
void wbqvPrintFraction(std::string_view numerator, std::string_view denominator,
                       const FractionStyle& style = {});
void wbDrawBar(double row, double col1, double col2, int thickness);

}  // namespace trig
