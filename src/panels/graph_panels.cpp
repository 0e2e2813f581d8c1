#include "panels/graph_panels.h"

#include "panels/overlay.h"

namespace trig {

PictureBox& picGraph2DPrepare(int index, CellBlock block) {
  PictureBox& panel = picGraph2D(index);
  panel.SetVisible(false);
  PlacePanel(panel, block);
  panel.ResetDrawingState();
  panel.SetBackColor(kWhite);
  return panel;
}

void picGraph2DShow(int index) { picGraph2D(index).SetVisible(true); }

void picGraph2DLocate(int index, double row, double col) {
  picGraph2DLocatePixels(index, GraphText(index).PixelOf(row, col));
}

void picGraph2DLocatePixels(int index, Point at) {
  GraphText(index).cursor = at;
  picGraph2D(index).current = picGraph2D(index).FromPixel(at);
}

Cell picGraph2DSaveCursor(int index) { return GraphText(index).SaveCursor(); }

void picGraph2DSetFontSize(int index, int size) { picGraph2D(index).font.size = size; }
void picGraph2DRestoreFontSize(int index) { GraphText(index).RestoreFontSize(); }
void picGraph2DRestorePelkoFont(int index) { GraphText(index).RestorePelkoFont(); }

void picGraph2DqvTextOut(int index, std::string_view text) { GraphText(index).TextOut(text); }
void picGraph2DqvPrint(int index, std::string_view text) { picGraph2DqvTextOut(index, text); }
void picGraph2DqvPrints(int index, std::string_view text) { picGraph2DqvTextOut(index, text); }

void picGraph2DqvPrintExponent1(int index, std::string_view text, int size) {
  GraphText(index).PrintScript(text, Script::Exponent, size);
}

void picGraph2DqvPrintExponentExpression(int index, std::string_view text, int size) {
  GraphText(index).PrintExpression(text, size);
}

void picGraph2DqvPrintFraction(int index, std::string_view numerator, std::string_view denominator,
                               const FractionStyle& style) {
  PrintFraction(GraphText(index), numerator, denominator, style);
}

void picGraph2DDrawBar(int index, double row, double col1, double col2, int thickness) {
  GraphText(index).DrawBar(row, col1, col2, thickness);
}

}  // namespace trig
