#include <QImage>

#include "figures/angle_figures.h"
#include "figures/arrows.h"
#include "figures/cell_pixels.h"
#include "figures/flood_fill.h"
#include "figures/graph_units.h"
#include "figures/grid_overlay.h"
#include "figures/images.h"
#include "figures/lesson_canvas.h"
#include "figures/shapes.h"
#include "figures/symbols.h"
#include "forms/gallery.h"

namespace trig {
namespace {

using testing::ElementsAre;
using Drawing = LessonCanvasTest;

TEST(CellPixels, EachConventionRoundsInItsOwnWay) {
  using enum CellPart;
  EXPECT_THAT((std::array{RowToPixel(Centre, 2), RowToPixel(Centre, 3), RowToPixel(Centre, 4),
                          RowToPixel(Start, 2), RowToPixel(End, 2)}),
              ElementsAre(18, 42, 68, 5, 30));
  EXPECT_THAT(
      (std::array{ColumnToPixel(Centre, 40), ColumnToPixel(Start, 1), ColumnToPixel(End, 1)}),
      ElementsAre(648, 16, 32));
  EXPECT_THAT((std::array{CellCenterX(1.5), CellCenterY(2), CellCenterY(2.5), CellCenterY(3)}),
              ElementsAre(32, 21, 34, 46));
  EXPECT_THAT((std::array{GraphX(-8), GraphX(0), GraphX(1), GraphX(7), GraphX(14)}),
              ElementsAre(1, 17, 19, 33, 49));
  EXPECT_THAT((std::array{GraphY(0), GraphY(6), GraphY(7), GraphY(8), GraphY(12), GraphY(16)}),
              ElementsAre(1, 1, 2, 6, 18, 31));
}

TEST_F(Drawing, FiguresCoverTheirPixels) {
  struct Case {
    const char* name;
    void (*draw)();
    std::optional<Rect> ink;  // none where it depends on the display's scale
    std::vector<Point> drawn;
    std::vector<Point> blank;
  };
  const Case cases[] = {
      {"horizontal line", [] { qvDrawHorizLine(19, 27, 37, 2); }, Span(432, 442, 607, 443)},
      {"vertical line", [] { qvDrawVertLine(3, 4, 6, 3); }, Span(56, 55, 58, 126)},
      {"line on an even row",
       [] {
         DrawCellLine({2, 1}, {2, 5}, 1, kWhite);
       },
       Span(24, 18, 87, 18)},
      {"wide line on an odd row",
       [] {
         DrawCellLine({3, 1}, {3, 5}, 3, kWhite);
       },
       Span(23, 41, 89, 43)},
      {"graph line",
       [] {
         GraphLine({0, 8}, {7, 16});
       },
       Span(17, 6, 33, 31)},
      {"box",
       [] {
         qvDrawBox({18.5, 32}, {22.5, 36}, kCyan, 5);
       },
       Span(512, 418, 591, 542),
       {{516, 422}, {587, 538}},
       {{517, 423}, {586, 537}}},
      {"box of no thickness",
       [] {
         qvDrawBox({5, 5}, {6, 6}, kCyan, 0);
       },
       Rect{}},
      {"filled box",
       [] {
         qvDrawBoxFilled({5, 1}, {5, 40}, kRed);
       },
       Span(16, 84, 655, 108)},
      {"box past the edge",
       [] {
         qvDrawBoxFilled({0, -3}, {2, 1}, kRed);
       },
       Span(0, 0, 31, 33)},
      {"inverse box",
       [] {
         qvDrawBoxInverse({18, 25}, {19, 38});
       },
       Span(400, 409, 624, 458)},
      {"rounded box",
       [] {
         qvDrawRoundRect({19, 23}, {22, 35}, 3, kRed);
       },
       Span(367, 429, 576, 530),
       {{369, 480}},
       {{370, 480}, {368, 430}}},
      {"polygon",
       [] {
         qvDrawPoly({{19.4, 38}, {20, 30.6}, {21, 36}}, kRed);
       },
       Span(504, 442, 616, 492),
       {{600, 467}},
       {{580, 467}}},
      {"bracket down",
       [] {
         Bracket({19, 28}, 5);
       },
       Span(448, 434, 527, 442),
       {{449, 434}, {526, 434}, {484, 437}, {492, 437}, {488, 441}},
       {{450, 436}, {525, 436}, {485, 437}, {491, 437}, {488, 440}, {460, 439}}},
      {"bracket up",
       [] {
         Bracket({21, 28}, 6, 2, Direction::Up);
       },
       Span(448, 476, 543, 484),
       {{496, 476}, {496, 477}, {460, 480}, {460, 481}},
       {{496, 478}, {460, 482}}},
      {"heavy bracket",
       [] {
         Bracket({19, 28}, 5, 4);
       },
       Span(447, 433, 528, 445)},
      {"opening bracket",
       [] {
         Bracket2({21, 28}, 3, 0.4, BracketSide::Left);
       },
       Span(452, 455, 458, 532),
       {{454, 490}, {458, 457}, {458, 530}},
       {{455, 490}}},
      {"closing bracket",
       [] {
         Bracket2({21, 28}, 3, 0.8, BracketSide::Right);
       },
       Span(448, 455, 460, 532),
       {{458, 490}},
       {{457, 490}}},
      {"arrow right",
       [] {
         qvDrawArrow1Segment({18, 25}, {18, 30}, kYellow);
       },
       Span(408, 413, 488, 429),
       {{408, 420}, {408, 422}, {465, 413}, {465, 429}},
       {{464, 419}}},
      {"the same, from its head",
       [] {
         qvDrawArrow1Segment({18, 30}, {18, 25}, kYellow, Heads::AtStart);
       },
       Span(408, 413, 488, 429),
       {{465, 413}, {465, 429}},
       {{464, 419}}},
      {"arrow down",
       [] {
         qvDrawArrow1Segment({18, 25}, {23, 25}, kYellow);
       },
       Span(400, 421, 416, 546),
       {{400, 522}, {416, 522}},
       {{406, 521}}},
      {"bare connector",
       [] {
         qvDrawArrow1Segment({18, 25}, {18, 30}, kYellow, Heads::None);
       },
       Span(408, 420, 488, 422)},
      {"arrow round a corner",
       [] {
         qvDrawArrow2Segment({18, 25}, {21, 30}, FirstSegment::Vertical, kYellow);
       },
       Span(407, 421, 488, 504),
       {{408, 496}},
       {{488, 421}}},
      {"heads at the outer ends only",
       [] {
         qvDrawArrow3Segment({10, 7}, {10, 10}, {13, 10}, {13, 7}, kCyan, Heads::Both);
       },
       Span(120, 213, 169, 304),
       {{143, 213}, {143, 304}},
       {{162, 245}, {162, 272}}},
      {"open arrow up",
       [] {
         DrawLineArrowUp({4, 24}, 2, 3, kCyan);
       },
       Span(385, 67, 399, 119)},
      {"open arrow left",
       [] {
         DrawLineArrowLeft({4, 24}, 2, 3, kCyan);
       },
       Span(391, 60, 425, 75)},
      {"open arrow right",
       [] {
         DrawLineArrowRight({4, 24}, 2, 3, kCyan);
       },
       Span(359, 60, 393, 75)},
      {"ray",
       [] {
         DrawRaySegment({11, 15}, {11, 25}, {.startDot = true});
       },
       Span(244, 235, 410, 249),
       {{402, 236}, {402, 248}, {248, 239}}},
      {"segment",
       [] {
         DrawRaySegment({11, 15}, {11, 25}, {.endArrow = false});
       },
       Span(247, 241, 409, 243)},
      {"ray up",
       [] {
         DrawRaySegment({11, 15}, {9, 15});
       },
       Span(241, 191, 255, 243)},
      {"slanted ray",
       [] {
         DrawRaySegment({9, 15}, {15, 24});
       },
       Span(247, 191, 393, 343),
       {{390, 332}, {382, 340}}},
      {"chosen barbs",
       [] {
         DrawRaySegment({9, 15}, {15, 24}, {.barbs = {{0, -20}, {-20, 0}}});
       },
       Span(247, 191, 393, 343),
       {{392, 322}, {372, 342}}},
      {"dot",
       [] {
         DrawDot({3, 21}, kYellow);
       },
       Span(340, 38, 348, 46),
       {{344, 42}}},
      {"dot on a line",
       [] {
         DrawDotOnLine({3, 15}, {9, 24}, 6.5, kYellow, 4, 2);
       },
       Span(330, 126, 338, 134)},
      {"bullet",
       [] {
         qvDrawBullet({20, 30}, kCyan, 0);
       },
       Span(482, 464, 494, 476),
       {{488, 470}}},
      {"integral sign",
       [] {
         qvIntegralSign({20, 25});
       },
       Span(402, 450, 414, 485),
       {{413, 453}, {403, 482}},
       {{403, 453}}},
      {"tall integral sign",
       [] {
         qvIntegralSign({20, 25}, 3);
       },
       Span(402, 426, 414, 509)},
      {"thin ray",
       [] {
         qvDrawRay(RayDirection::DownRight, {19, 32}, {21, 35});
       },
       Span(515, 436, 568, 491)},
      {"level ray",
       [] {
         qvDrawRay(RayDirection::Right, {19, 32}, {21, 35});
       },
       Span(512, 435, 570, 441)},
      {"ray label",
       [] {
         qvDrawRayLabel({21, 25}, 2);
       },
       Span(397, 473, 429, 479),
       {{397, 476}}},
      {"arc label",
       [] {
         qvDrawArcLabel({20, 25}, 2);
       },
       {},
       {{403, 454}, {416, 449}, {428, 454}},
       {{416, 448}, {416, 451}, {400, 457}}},
      {"wide arc label",
       [] {
         qvDrawArcLabel({20, 32}, 3);
       },
       {},
       {{515, 455}, {536, 449}, {556, 455}},
       {{536, 448}, {536, 451}, {512, 457}}},
      {"no grid", [] { ShowGrid(); }, Rect{}},
      {"cell boxes",
       [] { ShowGrid(GridMode::CellBoxes); },
       Span(16, 5, 639, 529),
       {{31, 29}},
       {{40, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    c.draw();
    if (c.ink) {
      EXPECT_EQ(Ink(), *c.ink);
    }
    for (const auto [x, y] : c.drawn) EXPECT_NE(At(x, y), kBlue) << x << ", " << y;
    for (const auto [x, y] : c.blank) EXPECT_EQ(At(x, y), kBlue) << x << ", " << y;
  }
}

TEST_F(Drawing, TheDrawTargetLastsForOneFigure) {
  const auto line = [] { qvDrawHorizLineWithColor(2, 2, 3, 2, kRed); };
  const auto box = [] { qvDrawBox({2, 2}, {3, 3}, kRed, 1); };
  const auto filled = [] { qvDrawBoxFilled({2, 2}, {3, 3}, kRed); };
  const std::tuple<TextTargetIndex, void (*)(), Rect> cases[] = {
      {kWiperTarget, line, Span(32, 42, 63, 43)},   {2, line, Span(16, 38, 47, 39)},
      {kWiperTarget, box, Span(32, 30, 63, 79)},    {2, box, Span(20, 27, 47, 76)},
      {kWiperTarget, filled, Span(32, 34, 63, 83)}, {2, filled, Span(20, 27, 47, 76)}};
  for (const auto& [target, draw, ink] : cases) {
    PictureBox& surface = TargetText(target).box;
    surface.Move({0, 0, 100, 100});
    surface.Cls();
    gDrawTarget = target;
    draw();
    EXPECT_EQ(Ink(surface), ink);
    EXPECT_EQ(gDrawTarget, kLessonTarget);
  }
  EXPECT_EQ(Ink(), Rect{});
}

TEST_F(Drawing, PanelsHaveTheirEdgeColours) {
  qvDrawBevelBox({2, 1}, {3, 2}, kRed);
  const Color grey{132, 132, 132};
  const Color light{198, 198, 198};
  EXPECT_THAT((std::array{At(16, 5), At(47, 5), At(16, 54), At(47, 54)}),
              ElementsAre(grey, kWhite, kWhite, kWhite));
  EXPECT_THAT((std::array{At(17, 6), At(46, 6), At(17, 53), At(46, 53), At(18, 7)}),
              ElementsAre(kBlack, light, light, light, kRed));

  qvDrawRoundRectFilled({19, 23}, {22, 35}, 3, kRed, kYellow);
  EXPECT_THAT((std::array{At(366, 480), At(367, 480), At(369, 480), At(370, 480)}),
              ElementsAre(kBlue, kRed, kRed, kYellow));
}

TEST_F(Drawing, InvertingTwiceRestoresTheText) {
  Locate(18, 25);
  qvPrints("sin A");
  const QImage before = canvas().Image().copy();
  qvDrawBoxInverse({18, 25}, {19, 38});
  EXPECT_EQ(At(600, 450), kWhite);
  qvDrawBoxInverse({18, 25}, {19, 38});
  EXPECT_EQ(canvas().Image(), before);
}

TEST_F(Drawing, FiguresLeaveTheSettingsTheyPromise) {
  PictureBox& box = pnlLesson();
  SetColor(kGreen);
  box.drawWidth = 2;
  DrawRaySegment({9, 15}, {15, 24}, {.color = kYellow, .startDot = true});
  qvPrintRayName("PQ", kCyan, Cell{10, 5});
  EXPECT_EQ(std::tuple(box.foreColor, box.drawWidth, box.fill), std::tuple(kGreen, 2, Fill()));
  Bracket({19, 28}, 5, 4);
  EXPECT_EQ(box.drawWidth, 1);
  qvDrawArrowPointingRightWithColor({5, 10}, kRed);
  EXPECT_EQ(box.foreColor, kWhite);
  qvDrawRoundRect({19, 23}, {22, 35}, 3, kRed);
  EXPECT_EQ(box.foreColor, kGreen);
}

TEST_F(Drawing, PrintedArrowsGrowAtTheTail) {
  qvDrawArrowPointingRightWithColor({5, 10}, kRed);
  EXPECT_EQ(Ink().x, 149);
  qvDrawArrowPointingRightWithColor({5, 10}, kRed, 5);
  EXPECT_EQ(Ink().x, 101);
  qvDrawArrowPointingLeftWithColor({5, 20}, kRed, 5);
  EXPECT_EQ(Ink().x + Ink().width - 1, 394);
}

TEST_F(Drawing, ARayNameKeepsItsArrowAndMovesTheCursor) {
  qvPrintRayName("PQ", kYellow, Cell{10, 5});
  EXPECT_THAT((std::array{At(82, 202), At(102, 196), At(102, 209)}), testing::Each(kYellow));
  EXPECT_EQ(LessonText().cursor, (Point{112, 205}));
  EXPECT_FALSE(LessonText().dontEraseBackground);

  const QImage placed = canvas().Image().copy();
  Clear();
  Locate(10, 5);
  qvPrintRayName("PQ", kYellow);
  EXPECT_EQ(canvas().Image(), placed);
}

TEST_F(Drawing, PaintStopsAtItsBoundaryColourOnly) {
  qvDrawPoly({{15, 2}, {21, 4}, {16, 12}}, kYellow);
  const Rect triangle = Ink();
  qvPaint({40, 342}, kRed, kYellow);
  EXPECT_EQ(Ink(), triangle) << "started on the boundary";
  DrawDot({18, 5}, kCyan);
  Paint2({17, 5}, kRed, kYellow);
  EXPECT_EQ(At(88, 418), kRed);
  EXPECT_EQ(Ink(), triangle);
  Paint2({3, 3}, kGreen, kYellow);
  EXPECT_EQ(Ink(), canvas().Area());
  EXPECT_EQ(At(88, 418), kRed);
}

TEST_F(Drawing, RulersMarkEveryTenthColumn) {
  ShowGrid(GridMode::Rulers);
  EXPECT_THAT((std::array{At(176, 1), At(176, 2), At(656, 401), At(656, 402)}),
              testing::Each(kYellow));
  EXPECT_THAT((std::array{At(32, 1), At(32, 2), At(32, 401), At(32, 402), At(7, 530), At(8, 530)}),
              ElementsAre(kCyan, kBlue, kBlue, kCyan, kWhite, kBlue));
}

TEST_F(Drawing, OnlyTheLastImageIsTakenAway) {
  DisplayTransparentImage(kStandardPositionImage, {3, 2});
  EXPECT_NE(Ink(), Rect{});
  EXPECT_EQ(At(32, 30), kBlue) << "white is left out";
  qvDrawBoxFilled({20, 38}, {20, 38}, kRed);
  const QImage withFirst = canvas().Image().copy();

  qvDrawBoxFilled({20, 38}, {20, 38}, kBlue);
  DisplayTransparentImage(kStandardPositionImage, {4, 5});
  qvDrawBoxFilled({5, 6}, {5, 6}, kRed);
  qvDrawBoxFilled({20, 38}, {20, 38}, kRed);
  RestorepnlLesson();
  EXPECT_EQ(canvas().Image(), withFirst);
}

TEST_F(Drawing, WrongCallsStopTheProgram) {
  EXPECT_THROW(qvDrawPoly({{3, 3}, {4, 4}}, kRed), ProgramStopped);
  EXPECT_THROW(qvDrawArrow1Segment({3, 3}, {4, 4}, kRed), ProgramStopped);
  EXPECT_THROW(qvDrawArrow2Segment({3, 3}, {3, 9}, FirstSegment::Vertical, kRed), ProgramStopped);
  EXPECT_THROW(qvDrawArcLabel({3, 3}, 4), ProgramStopped);
  EXPECT_THROW(qvPrintRayName("PQR", kRed), ProgramStopped);
  EXPECT_THROW(DrawDotOnLine({3, 3}, {3, 9}, 3, kRed), ProgramStopped);
  gDrawTarget = kOverlayCount + 1;
  EXPECT_THROW(qvDrawBox({3, 3}, {4, 4}, kRed, 1), ProgramStopped);
}

}  // namespace
}  // namespace trig
