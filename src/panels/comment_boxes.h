#pragma once

#include <string_view>

#include "engine/free_font.h"
#include "panels/overlay.h"

// The five comment boxes. A routine that takes a TextTargetIndex also serves the lesson window and
// the wiper box. Prepare a box, print in it, then show it.
namespace trig {

// For drawing in any font. The box stands one column to the right of block.col.
void picCommentBoxPrepare1(int index, CellBlock block, Color backColor, Color foreColor,
                           const Font& font);

struct CommentStyle {
  Color backColor = kWhite;
  Color foreColor = kBlack;
  int fontSize = 12;       // 9 to 15, or 20
  int extraLineSpace = 0;  // pixels
};

// For the printing routines below. A column of 0 or less centres the box. The lesson window is
// only cleared: it keeps its place, its size and its back colour.
void picCommentBoxPrepare2(TextTargetIndex target, CellBlock block, const CommentStyle& style = {});

void picCommentBoxShow(int index);
void picCommentBoxHide(int index);
void picCommentBoxMove(int index, const Slide& slide);

struct HeadingBox {
  Color backColor = kWhite;
  HeadingStyle style;
  int hPad = 3;  // these three in pixels
  int vPad = 3;
  int yOffset = 0;
};

// A box just large enough for one line of text. The column may be kCentred.
void picCommentBoxWithNiceHeadingPrepare(int index, std::string_view text, Cell at,
                                         const HeadingBox& heading);
void picCommentBoxWithNiceHeadingShow(int index);

// Rows and columns are those of the target's font size.
void picCommentBoxLocate(TextTargetIndex target, double row, double col);
void picCommentBoxSetColor(int index, Color color);
void picCommentBoxSetFontSize(TextTargetIndex target, int size);
void picCommentBoxRestoreFontSize(TextTargetIndex target);

// The markup is colour codes, exponents, "~" and line breaks. Exponent sizes are 8, 10, 12 and 14.
void picCommentBoxqvTextOut(TextTargetIndex target, std::string_view text);
void picCommentBoxqvPrint(TextTargetIndex target, std::string_view text = "");
void picCommentBoxqvPrints(TextTargetIndex target, std::string_view text);
void picCommentBoxqvPrintExponent1(TextTargetIndex target, std::string_view text, int size);
void picCommentBoxqvPrintExponentExpression(TextTargetIndex target, std::string_view text,
                                            int size);
void picCommentBoxWordWrap(TextTargetIndex target, std::string_view markup);
void picCommentBoxWordWraps(TextTargetIndex target, std::string_view markup);
void picCommentBoxWordWrapIndent(TextTargetIndex target, std::string_view markup, double indentCol);
// Then fits the box to the text.
void picCommentBoxWordWrap0(int index, std::string_view markup);

}  // namespace trig
