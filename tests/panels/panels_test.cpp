#include "panels/panels.h"

#include <QListWidget>

#include "base/text.h"
#include "forms/lesson_form.h"
#include "forms/side_windows.h"
#include "harness/controls.h"
#include "panels/comment_boxes.h"
#include "panels/drawing_list.h"
#include "panels/gallery_images.h"
#include "panels/graph_panels.h"
#include "panels/hints.h"
#include "panels/notes.h"
#include "panels/print_cells.h"
#include "panels/utility_window.h"
#include "panels/wiper_box.h"
#include "support/printing.h"

namespace trig {
namespace {

using Panels = BlankScreen;
using testing::ElementsAre;
using testing::IsEmpty;

// From the lesson window's corner.
Rect PlaceOf(const PictureBox& panel) {
  return panel.Bounds().MovedBy({-pnlLesson().Bounds().x, -pnlLesson().Bounds().y});
}

TEST_F(Panels, ACommentBoxHasTheGridOfItsFontSize) {
  picCommentBoxPrepare2(1, {5, 0, 36, 2}, {.fontSize = 12, .extraLineSpace = 3});
  EXPECT_EQ(PlaceOf(picCommentBox(1)), (Rect{48, 80, 576, 50}));
  picCommentBoxLocate(1, 3, 2);
  EXPECT_EQ(TargetText(1).cursor, (Point{14, 36}));

  picCommentBoxPrepare2(kLessonTarget, {}, {.fontSize = 12});
  EXPECT_EQ(TargetText(kLessonTarget).rightMargin, 62);
  EXPECT_EQ(TargetText(kLessonTarget).cursor, (Point{16, 2}));
  EXPECT_EQ(pnlLesson().BackColor(), kBlue);
}

TEST_F(Panels, ACommentBoxWrapsAndShrinksToItsText) {
  picCommentBoxPrepare2(1, {5, 3, 15, 4}, {.fontSize = 12});
  const std::string sentence = "The box is set small and wraps it all";
  const std::string word(22, 'w');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {sentence, {"The box is set small", "and wraps it all"}},
      {word + "xyz ~a~", {word, "xyz \"a\""}},
      {"The area of one is r^2^, so", {"The area of one is", "r^2^, so"}}};
  for (const auto& [markup, lines] : cases) {
    EXPECT_TRUE(PrintsLines(
        TargetText(1), [&] { picCommentBoxWordWrap(1, markup); }, lines));
    EXPECT_EQ(TargetText(1).cursor, (Point{4, 30}));
  }
  picCommentBoxWordWrapIndent(1, sentence, 3);
  EXPECT_EQ(TargetText(1).cursor, (Point{24, 58}));

  picCommentBoxLocate(1, 1, 1);
  picCommentBoxWordWrap0(1, sentence);
  EXPECT_EQ(PlaceOf(picCommentBox(1)), (Rect{48, 80, 204 + 9, 30 + 11}));
}

TEST_F(Panels, ACommentBoxDrawsItsSignsForItsFontSize) {
  // Level lines as the pen draws them: from the first point up to the last, which it leaves out.
  struct Line {
    Point from, to;
  };
  const auto lines = [](std::initializer_list<int> ks, int from, int to, bool across) {
    std::vector<Line> drawn;
    for (const int k : ks)
      drawn.push_back(across ? Line{{from, k}, {to, k}} : Line{{k, from}, {k, to}});
    return drawn;
  };
  const std::tuple<int, Sign, std::vector<Line>> cases[] = {
      {15, Sign::RaisedMinus, lines({8, 9}, 4, 10, true)},
      {12, Sign::RaisedMinus, lines({7, 8}, 3, 8, true)},
      {10, Sign::RaisedMinus, lines({5, 6}, 2, 7, true)},
      {15, Sign::Dot, lines({11, 12, 13}, 4, 7, true)},
      {12, Sign::Dot, lines({9, 10, 11}, 3, 6, true)},
      {10, Sign::Dot, lines({7, 8}, 3, 5, true)}};
  for (const auto& [size, sign, drawn] : cases) {
    picCommentBoxPrepare2(1, {5, 1, 10, 2}, {.fontSize = size});
    Canvas& canvas = picCommentBox(1).canvas();
    const auto expected = [&] {
      for (const auto& [from, to] : drawn) {
        const Point last = to + Point{from.x == to.x ? 0 : -1, from.y == to.y ? 0 : -1};
        canvas.FillRect(Rect::Spanning(from + Point{4, 2}, last + Point{4, 2}), kBlack);
      }
    };
    EXPECT_TRUE(PrintAlike(
        TargetText(1), [&] { picCommentBoxqvTextOut(1, Text(sign)); }, expected))
        << int(sign) << " in size " << size;
  }
}

TEST_F(Panels, AHeadingBoxFitsItsText) {
  const Font font{.face = Typeface::Arial, .size = 14, .bold = true};
  PrintedTexts printed;
  picCommentBoxWithNiceHeadingPrepare(1, "  Law of Sines  ", {14, kCentred}, {.style = {font}});
  const Rect place = PlaceOf(picCommentBox(1));
  EXPECT_EQ(place.width, TextWidth("  Law of Sines  ", font) + 6);
  EXPECT_EQ(place.height, TextHeight(font) + 6);
  EXPECT_NEAR(place.x + place.width / 2, 344, 1);
  EXPECT_THAT(printed.entries, ElementsAre("Law of Sines"));
  EXPECT_THAT(printed.cut, IsEmpty());
}

TEST_F(Panels, ASlideGoesOnePixelAtATimeAlongEachLeg) {
  const struct {
    Slide slide;
    int steps;
    Point afterOneStep, end;
    double seconds;
  } cases[] = {{{.rows = 2.5, .speed = 100}, 62, {0, 1}, {0, 62}, 0.93},
               {{.cols = -0.5, .speed = 0}, 8, {-1, 0}, {-8, 0}, 0.04},
               {{.rows = -3, .cols = 4, .first = Axis::Vertical}, 139, {0, -1}, {64, -75}, 1.39},
               {{.rows = 1, .cols = 1}, 41, {1, 0}, {16, 25}, 0.41}};
  for (const auto& c : cases) {
    picPrintCellBoxPrepare1(14);
    const Rect start{32, 305, 608, 175};
    std::vector<Rect> path;
    host.onSleep = [&] { path.push_back(PlaceOf(picPrintCellBox())); };
    const double began = host.now;
    picPrintCellBoxMove(c.slide);
    ASSERT_EQ(std::ssize(path), c.steps);
    EXPECT_EQ(path.front(), start.MovedBy(c.afterOneStep));
    EXPECT_EQ(path.back(), start.MovedBy(c.end));
    EXPECT_NEAR(host.now - began, c.seconds, 1e-6);
  }
}

TEST_F(Panels, AGraphPanelStartsAfreshWhateverWasDrawnBefore) {
  PictureBox& panel = picGraph2DPrepare(1, {3, 1, 5, 5});
  panel.Scale({-1, 1}, {1, -1});
  panel.drawWidth = 3;
  panel.fill = panel.foreColor = kRed;
  panel.Circle({0, 0}, 1);
  picGraph2DRestorePelkoFont(1);
  picGraph2DShow(1);

  picGraph2DPrepare(1, {.row = 3, .col = 6, .width = 28, .height = 7});
  EXPECT_EQ(PlaceOf(panel), (Rect{112, 30, 448, 175}));
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(panel.font, Font{});
  panel.Box({10, 10}, {19, 19});
  EXPECT_EQ(InkBounds(panel), (Rect{10, 10, 10, 10}));
  EXPECT_EQ(BoundsOfColor(panel, kRed), Rect{});
}

TEST_F(Panels, AGraphPanelPrintsOnAGridWithoutMargins) {
  Canvas& canvas = picGraph2DPrepare(2, {3, 1, 10, 7}).canvas();
  picGraph2DRestorePelkoFont(2);
  const auto actual = [] {
    picGraph2DLocate(2, 4, 2);
    picGraph2DqvPrintFraction(2, "5", "12");
    picGraph2DqvPrintExponentExpression(2, "x^2^", 12);
    picGraph2DDrawBar(2, 1, 1, 3, 3);
  };
  const auto expected = [&] {
    canvas.FillRect(Rect::Spanning({16, 89}, {47, 91}), kBlack);
    canvas.DrawText({24, 50}, "5", kCellFont, kBlack);
    canvas.DrawText({16, 100}, "12", kCellFont, kBlack);
    canvas.DrawText({48, 75}, "x", kCellFont, kBlack);
    canvas.DrawText({64, 68}, "2", {Typeface::CourierNew, 12, true}, kBlack);
    canvas.FillRect(Rect::Spanning({0, 12}, {47, 14}), kBlack);
  };
  EXPECT_TRUE(PrintAlike(GraphText(2), actual, expected));
  EXPECT_EQ(GraphText(2).cursor, (Point{80, 75}));
}

TEST_F(Panels, PiInAnAnswerStandsOnTheLineAndCannotPassForAnExponent) {
  TextSurface& answer = AnswerText(1);
  answer.box.Move({0, 0, 40, 40});
  answer.RestorePelkoFont();
  const auto bottomOf = [&](const std::string& text) {
    answer.box.Cls();
    answer.Locate(1, 1);
    answer.TextOut(text);
    return InkBounds(answer.box).y + InkBounds(answer.box).height;
  };
  EXPECT_NEAR(bottomOf(Text(Sign::Pi)), bottomOf("2"), 1);
}

TEST_F(Panels, NotesAndPrintCellsHoldAllOfTheirText) {
  picPrintCellBoxPrepare1(14);
  PrintedTexts printed;
  lblNotesPrepare(1, {7.5, 30}, "A note\r\nof two lines", {.alignment = Alignment::Right});
  picPrintCellBoxPrint(5, "88");
  EXPECT_THAT(printed.entries, ElementsAre("A note of two lines", "88"));
  EXPECT_THAT(printed.cut, IsEmpty());
  EXPECT_EQ(PlaceOf(picNotes(1)).TopLeft(), (Point{496, 142}));
  EXPECT_EQ(PlaceOf(picNotes(1)).height, 2 * TextHeight({}));

  EXPECT_EQ(picPrintCell(5).Bounds(), (Rect{268, 88, 140, 35}));
  const Rect ink = InkBounds(picPrintCell(5));
  EXPECT_NEAR(ink.x + ink.width / 2, 70, 1);
  EXPECT_NEAR(ink.y + ink.height / 2, 17, 2);
  picPrintCellBoxPrepare1(14);
  EXPECT_EQ(InkBounds(picPrintCell(5)), Rect{});
}

TEST_F(Panels, PreparingAGalleryImageAgainRemovesWhatWasPaintedOnIt) {
  const PictureBox& image =
      picGalleryImagePrepare(1, kStandardPositionImage, {3, 12}, Border::Shown, Cover{50, kGreen});
  EXPECT_EQ(PlaceOf(image), (Rect{208, 30, 240, 180}));
  EXPECT_EQ(BoundsOfColor(image, kGreen), (Rect{0, 90, 240, 90}));
  picGalleryImagePrepare(1, kStandardPositionImage, {3, 12}, Border::Shown);
  EXPECT_TRUE(image.canvas().Image() == picGallery(kStandardPositionImage).Image());
}

TEST_F(Panels, TheUtilityWindowShowsItsReasonWhenActivated) {
  gReasonStatementNum = 3;
  gReasonText = "~Given~ `";
  const PictureBox& box = UtilityText().box;
  EXPECT_EQ(UtilityText().rightMargin, 30);
  PrintedTexts printed;
  frmGeoUtility().show();
  QApplication::processEvents();
  EXPECT_THAT(printed.entries, ElementsAre("Statement #3 - Reason", "\"Given\" `"));
  const Rect red = BoundsOfColor(box, kRed);
  EXPECT_EQ(Rect::Spanning({red.x, 37}, {511, red.y}), red);
  EXPECT_EQ(red.x, 16);
  Click("Close");
  EXPECT_FALSE(frmGeoUtility().isVisible());
}

TEST_F(Panels, ANewScreenHidesEverythingButGalleryImageZero) {
  wbShow();
  wbSetColor(kRed);
  wbSetFontSize(12);
  wbSetExtraLineSpacing(4);
  picGraph2DShow(5);
  picCommentBoxShow(5);
  lblNotesShow(5);
  picGalleryImageShow(5);
  picGalleryImageShow(0);
  picPrintCellBoxShow();
  lstDrawingSubsShow();
  picRulesAndHintsPrepare(1, Border::None);
  frmRulesAndHints().show();

  ResetPanels();
  for (const PictureBox* panel : {&picWiperBox(), &picGraph2D(5), &picCommentBox(5), &picNotes(5),
                                  &picGalleryImage(5), &picPrintCellBox()}) {
    EXPECT_FALSE(panel->Visible());
  }
  EXPECT_TRUE(frmPR().lstDrawingSubs->isHidden());
  EXPECT_TRUE(frmRulesAndHints().isHidden());
  EXPECT_TRUE(picGalleryImage(0).Visible());
  EXPECT_EQ(picWiperBox().font, kCellFont);
  EXPECT_EQ(WiperText().savedColor, kBlack);
  EXPECT_EQ(WiperText().extraLineSpacing, 0);
}

TEST_F(Panels, WrongCallsEndTheProgram) {
  EXPECT_EQ(StopMessage([] { picGraph2DqvPrintExponentExpression(1, "x^2^y^"); }),
            "An incorrect number of ^ characters appears in the string \r\n"
            "supplied to SUB qvPrintExponentExpression");
  picCommentBoxPrepare2(1, {5, 1, 20, 3}, {.fontSize = 20});
  const std::function<void()> calls[] = {
      [] { picCommentBoxPrepare2(2, {}, {.fontSize = 17}); },
      [] {
        picCommentBoxWithNiceHeadingPrepare(2, "A", {3, 40.5}, {});
      },
      [] {
        picCommentBoxWithNiceHeadingPrepare(2, "A", {3, -2}, {});
      },
      [] { picCommentBoxMove(1, {}); },
      [] { picCommentBoxWordWrap(1, R"(\129\ a)"); },
      [] { picCommentBoxqvPrint(1, Text(Sign::RaisedMinus)); },
      [] { picCommentBoxqvPrintExponent1(1, "2", 15); },
      [] { wbqvPrintExponent1("2", 16); },
      [] { picUtilityWordWrap(R"(\ST\)"); },
      [] { picGraph2DShow(6); },
      [] { lblNotesShow(0); }};
  for (const auto& call : calls) EXPECT_THROW(call(), ProgramStopped) << &call - calls;
}

}  // namespace
}  // namespace trig
