#include "devdocs/documentation.h"

#include <algorithm>

#include "devdocs/drawing_demos.h"
#include "figures/grid_overlay.h"
#include "figures/images.h"
#include "flow/events.h"
#include "flow/scoring.h"
#include "lessons/frame/script.h"
#include "panels/comment_boxes.h"
#include "panels/drawing_list.h"
#include "panels/gallery_images.h"
#include "panels/notes.h"
#include "panels/print_cells.h"
#include "platform/dialogs.h"

namespace trig {
namespace {

using enum Direction;

constexpr Font kProseFont{.face = Typeface::Arial, .size = 12};
constexpr Font kCodeFont{.face = Typeface::CourierNew, .size = 12, .bold = true};

void Title(std::string_view text) {
  PrintNiceHeading(kLessonTarget, text, {2.2, kCentred},
                   {.frontColor = kYellow, .shadowColor = kBlack, .shadowThickness = 2});
}

void Remark(double row, std::string_view markup, const Font& font = kProseFont) {
  NonPelkoWordWrapSetup(font, 16, 656, 3);
  Locate(row, 1);
  NonPelkoWordWrap(markup);
  RestorePelkoFont();
}

void TheGrid() {
  Title("The cell grid");
  Remark(4, R"(Everything is placed by row and column, in cells of 16 by 25 pixels. Row 2 is the )"
            R"(top row and column 40 the last. \cShowGrid(GridMode::Rulers)\z marks them.)");
  ShowGrid(GridMode::Rulers);
  ContinueScreen();
  NewScreen();
  PrintAt({10, 15}, "row 10, column 15");
  ShowGrid(GridMode::CellBoxes);
  Remark(23.3, R"(\cShowGrid(GridMode::CellBoxes)\z outlines the cells of the odd columns.)");
  ContinueScreen();
}

void TheSigns() {
  Title("Signs and their codes");
  int place = 0;
  for (int code = static_cast<int>(Sign::Delta); code < static_cast<int>(Sign::Blank); ++code) {
    const auto sign = static_cast<Sign>(code);
    if (!IsDrawnSign(sign, SignStyle::Lesson)) continue;
    PrintAt({4.5 + 2 * (place / 5), 2 + 8 * (place % 5)}, Text(code, " ", sign));
    ++place;
  }
  Remark(21, R"(Each takes one cell, and has a name: \cText("2", Sign::Pi, "r")\z.)");
  ContinueScreen();
}

void ScriptsAndFonts() {
  Title("Exponents, subscripts and other fonts");
  Remark(4, R"(\cqvPrintExponent1\z and \cqvPrintSubscript1\z, in sizes 10, 12, 14 and 15:)");
  Locate(5.5, 3);
  for (const int size : {10, 12, 14, 15}) {
    qvPrints("x");
    qvPrintExponent1("2", size);
    qvPrints(" a");
    qvPrintSubscript1("n", size);
    LocateRight(3);
  }
  Remark(8, R"(\cWordWrapIndent\z and \cqvColorPrint\z:)");
  Locate(9, 1);
  WordWrapIndent("1) The second and later lines of this paragraph start in column 4.", 4);
  qvColorPrint("One line in a colour of its own.", kGreen);

  Remark(13, R"(\cNonPelkoWordWrap\z wraps in any font, with colours and exponents: x^2^ + y^2^ )"
             R"(= r^2^. \cqvPrintInFont\z ends its text at a column, to line numbers up:)");
  constexpr Font kFigures{.face = Typeface::Arial, .size = 14, .bold = true};
  qvPrintInFont("123.45", {15.5, 22}, 0, kYellow, kFigures, "%");
  qvPrintInFont("6.70", {16.5, 22}, 0, kYellow, kFigures, "%");
  ContinueScreen();
}

void CommentBoxesAndNotes() {
  Title("Comment boxes and notes");
  picCommentBoxPrepare2(1, {.row = 5, .col = 2, .width = 17, .height = 6}, {.extraLineSpace = 4});
  picCommentBoxWordWrap(1, R"(\rpicCommentBoxWordWrap\z prints in a smaller font, with colours )"
                           "and exponents: x^2^ + 1.");
  picCommentBoxqvPrint(1);
  picCommentBoxWordWrapIndent(1, "- An indent sets the later lines in.", 3);
  picCommentBoxShow(1);

  picCommentBoxPrepare2(2, {.row = 5, .col = 22, .width = 17, .height = 6},
                        {.backColor = kLightYellow, .extraLineSpace = 4});
  picCommentBoxWordWrap0(2, R"(\rpicCommentBoxWordWrap0\z shrinks the box to its text.)");
  picCommentBoxShow(2);

  lblNotesPrepare(1, {13, 1}, "lblNotesPrepare\rsizes a note\rto its lines",
                  {.textColor = kBlue, .font = kProseFont, .alignment = Alignment::Centre});
  lblNotesShow(1);
  Remark(21, R"(Next, \cpicCommentBoxMove\z slides a whole box.)");
  ContinueScreen();
  picCommentBoxMove(2, {.rows = 8, .cols = -6, .first = Axis::Vertical});
  ContinueScreen();
}

void TheMixtureTable() {
  Title("Print cells");
  Remark(4, R"(\cpicPrintCellBoxPrint\z centres a value in one of nine cells, and )"
            R"(\cpicPrintCellBoxMove\z slides the table.)");
  picPrintCellBoxPrepare1(14);
  picPrintCellBoxPrint(1, "3.45");
  picPrintCellBoxPrint(2, "4.56");
  picPrintCellBoxShow();
  ContinueScreen();
  picPrintCellBoxMove({.rows = 2.5, .speed = 100});
  ContinueScreen();
}

void Pictures() {
  Title("Pictures");
  Remark(4, R"(\cDisplayTransparentImage\z leaves a picture's white out; )"
            R"(\cpicGalleryImagePrepare\z can cover its lower part.)");
  qvDrawBoxFilled({7, 2}, {15, 19}, kLightYellow);
  DisplayTransparentImage(kStandardPositionImage, {8, 3.5});
  picGalleryImagePrepare(1, kStandardPositionImage, {8, 22}, Border::Shown, Cover{55, kGrey});
  picGalleryImageShow(1);
  ContinueScreen();
  RestorepnlLesson();
  Remark(18, R"(\cRestorepnlLesson\z takes the last transparent picture away again.)");
  ContinueScreen();
}

void Animations() {
  Title("Animations");
  Remark(4, R"(\cMultiAnim\z follows a path such as "D03R12U03". \cAnim3\z moves two blocks at )"
            "once; here the second goes twice as far.");
  PrintAt({7, 5}, "path");
  PrintAt({13, 5}, "once");
  PrintAt({15, 5}, "twice");
  ContinueScreen();
  MultiAnim({.row = 7, .col = 5, .width = 4}, "D03R12U03", Trail::KeepSource);
  Anim3({.row = 13, .col = 5, .width = 4}, Right, {.row = 15, .col = 5, .width = 5}, Right, 6,
        Trail::Erase, 0, 2);
  ContinueScreen();
}

void DrawingRoutines() {
  std::vector<std::string> names;
  for (const DrawingDemo& demo : DrawingDemos()) names.push_back(demo.name);
  lstDrawingSubsFill(names);
  lstDrawingSubsPlace({.row = 5, .col = 4.5, .width = 18, .height = 17});

  // A pick in the list ends the wait as CONTINUE does.
  for (gDrawingSubIndex = -1;;) {
    Title("Drawing routines");
    lstDrawingSubsShow();
    if (gDrawingSubIndex < 0) {
      Remark(18, "Pick a routine from the list to see what it draws.");
    } else {
      const DrawingDemo& demo = DrawingDemos().at(gDrawingSubIndex);
      demo.draw();
      Remark(18, ReplaceAll(demo.call, "; ", ";\r") + ";", kCodeFont);
    }
    gDrawingSubIndex = -1;
    ContinueScreen();
    if (gDrawingSubIndex < 0) return;
    NewScreen();
  }
}

void TheTestingCounter() {
  Title("The testing counter");
  Remark(4,
         "While the counter is above 0, each practice problem stays for half a second, counts "
         "it down and gives way to the next, so that many can be looked over quickly. "
         R"(\cCONTINUE\z asks for the number.)");
  ContinueScreen();
  const double typed = Val(InputBox("Enter testing counter (e.g., 25)"));
  gTestingCounter = Int(std::clamp<double>(typed, 0, kSeedCount));
  Remark(8, Text("The counter is ", gTestingCounter, ". Now choose a lesson's practice problems."));
  ContinueScreen();
}

}  // namespace

void ShowDeveloperDocumentation() {
  RunLesson({.title = "Developer Documentation",
             .concepts = {TheGrid, TheSigns, ScriptsAndFonts, CommentBoxesAndNotes, TheMixtureTable,
                          Pictures, Animations, DrawingRoutines, TheTestingCounter}});
}

}  // namespace trig
