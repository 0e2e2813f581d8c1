#pragma once

#include <string_view>

#include "engine/fractions.h"
#include "engine/surfaces.h"

// The five white graph panels. Lessons draw on picGraph2D(index) itself; the printing routines
// here use a grid whose first cell is the panel's top-left corner, and never start a new line.
namespace trig {

// Hides, places and clears the panel, one column to the right of block.col, and gives it the font,
// pen, fill and pixel scale of a new picture box. Returns picGraph2D(index).
PictureBox& picGraph2DPrepare(int index, CellBlock block);
void picGraph2DShow(int index);

void picGraph2DLocate(int index, double row, double col);
void picGraph2DLocatePixels(int index, Point at);
Cell picGraph2DSaveCursor(int index);

void picGraph2DSetFontSize(int index, int size);
void picGraph2DRestoreFontSize(int index);
void picGraph2DRestorePelkoFont(int index);

void picGraph2DqvTextOut(int index, std::string_view text);
void picGraph2DqvPrint(int index, std::string_view text);
void picGraph2DqvPrints(int index, std::string_view text);
void picGraph2DqvPrintExponent1(int index, std::string_view text, int size);
void picGraph2DqvPrintExponentExpression(int index, std::string_view text, int size = kScriptSize);
void picGraph2DqvPrintFraction(int index, std::string_view numerator, std::string_view denominator,
                               const FractionStyle& style = {});
void picGraph2DDrawBar(int index, double row, double col1, double col2, int thickness);

}  // namespace trig
