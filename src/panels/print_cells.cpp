#include "panels/print_cells.h"

#include "forms/surfaces.h"
#include "panels/notes.h"

namespace trig {
namespace {

constexpr int kColumnLefts[] = {16, 44, 72};
constexpr int kRowTops[] = {25, 50, 75};

// The table is laid out in hundredths of the box.
Rect FromPercent(Rect percent) {
  const PictureBox& box = picPrintCellBox();
  const Point corner = box.ToPixel({percent.x, percent.y});
  const Point size = box.ToPixel({percent.width, percent.height});
  return {corner.x, corner.y, size.x, size.y};
}

void PrintCaptions() {
  const struct {
    Rect place;
    Color color;
    const char* text;
  } lblPrintCell[] = {
      {{16, 2, 23, 25}, kRed, "Percent\rof acid"}, {{44, 1, 23, 25}, kRed, "\rQuantity"},
      {{72, 2, 23, 25}, kRed, "Amount\rof acid"},  {{1, 29, 14, 22}, kBlack, "Original"},
      {{1, 54, 14, 22}, kBlack, "Additive"},       {{1, 79, 14, 22}, kBlack, "Final"}};
  PictureBox& box = picPrintCellBox();
  box.font = {.face = Typeface::Arial, .size = 10, .bold = true};
  for (const auto& [place, color, text] : lblPrintCell) {
    box.foreColor = color;
    PrintLabel(box, FromPercent(place), text, Alignment::Centre);
  }
}

}  // namespace

void picPrintCellBoxPrepare1(double row) {
  PictureBox& box = picPrintCellBox();
  PlaceOverLesson(box, LessonPixelsOf({.row = row, .col = 2, .width = 38, .height = 7}));
  box.SetBackColor({224, 224, 224});
  box.Scale({0, 0}, {100, 100});

  int number = 0;
  for (const int top : kRowTops) {
    for (const int left : kColumnLefts) {
      PictureBox& cell = picPrintCell(++number);
      cell.Move(FromPercent({left, top, 23, 20}));
      cell.SetBackColor(kPaleCyan);
      cell.font = {.face = Typeface::Arial, .size = 14.25, .bold = true};
      cell.SetVisible(true);
    }
  }
  PrintCaptions();
}

void picPrintCellBoxShow() { picPrintCellBox().SetVisible(true); }
void picPrintCellBoxHide() { picPrintCellBox().SetVisible(false); }

void picPrintCellBoxPrint(int cell, std::string_view text, Color color) {
  PictureBox& box = picPrintCell(cell);
  box.foreColor = color;
  const Rect area = box.canvas().Area();
  PrintLabel(box, area.MovedBy({0, (area.height - TextHeight(box.font)) / 2}), text,
             Alignment::Centre);
}

void picPrintCellBoxMove(const Slide& slide) { SlidePanel(picPrintCellBox(), slide); }

}  // namespace trig
