#include "engine/lesson_text.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "support/printing.h"

namespace trig {
namespace {

using LessonPrinting = BlankScreen;
using testing::ElementsAre;
using testing::IsEmpty;

void PrintAt(double row, double col, std::string_view text, int size = 20) {
  Locate(row, col);
  SetFontSize(size);
  qvTextOut(text);
  RestoreFontSize();
}

TEST_F(LessonPrinting, CellsRoundToPixelsWithHalvesToEven) {
  const std::pair<Cell, Point> cases[] = {
      {{2, 1}, {16, 5}}, {{1, 1}, {16, -20}}, {{2.5, 1.5}, {24, 18}}, {{3.5, 40}, {640, 42}}};
  for (const auto& [cell, pixel] : cases) {
    Locate(cell.row, cell.col);
    EXPECT_EQ(LessonText().cursor, pixel);
  }
  Locate(7, 5);
  LocateRight(3);
  EXPECT_EQ(SaveCursor().col, 8);
  EXPECT_EQ(CurrentRowRoundedUp(), 7);
  SkipLines(0.5);
  EXPECT_EQ(SaveCursor().col, 1);
  EXPECT_EQ(CurrentRowRoundedUp(), 8);
}

TEST_F(LessonPrinting, PlainTextIsCutAtTheMarginAndBrokenAtReturns) {
  const std::string full(40, 'x');
  EXPECT_TRUE(PrintsLines(LessonText(), [&] { qvPrint(full + "y"); }, {full, "y"}));
  EXPECT_TRUE(PrintsLines(LessonText(), [] { qvPrints("ab\rcd"); }, {"abcd"}));
  EXPECT_EQ(LessonText().cursor, LessonText().PixelOf(2, 5));
  EXPECT_TRUE(PrintsLines(LessonText(), [] { qvPrint("ab\rcd\r"); }, {"ab", "cd"}));
  EXPECT_EQ(LessonText().cursor, LessonText().PixelOf(5, 1));
  const auto fromColumn35 = [] {
    Locate(2, 35);
    qvPrint("0123456789");
  };
  EXPECT_TRUE(PrintsLines(LessonText(), fromColumn35, {Spaces(34) + "012345", "6789"}));

  // Half a column in, the room of 39.5 columns rounds to 40.
  const auto fromHalfAColumn = [] {
    Locate(2, 1.5);
    qvPrint(std::string(40, 'x') + "yyyyy");
  };
  const auto cutAfter40 = [] {
    Locate(2, 1.5);
    qvPrints(std::string(40, 'x'));
    Locate(3, 1);
    qvPrints("yyyyy");
  };
  EXPECT_TRUE(PrintAlike(LessonText(), fromHalfAColumn, cutAfter40));
  EXPECT_EQ(LessonText().cursor, LessonText().PixelOf(4, 1));
}

TEST_F(LessonPrinting, TextErasesTheBandOfItsCellsUnlessToldNotTo) {
  pnlLesson().canvas().FillRect(pnlLesson().canvas().Area(), kRed);
  PrintAt(3, 2, "  ");
  SetDontEraseBackground();
  PrintAt(9, 9, "  ");
  EXPECT_EQ(BoundsOfColor(pnlLesson(), kBlue), (Rect{32, 34, 32, 25}));
}

TEST_F(LessonPrinting, SignsOfStraightLinesLieOnTheirPixels) {
  const std::pair<Sign, Rect> cases[] = {{Sign::RaisedMinus, {5, 10, 8, 2}},
                                         {Sign::Division, {2, 8, 12, 16}},
                                         {Sign::VerticalBar, {7, 5, 3, 21}},
                                         {Sign::Bullet, {4, 12, 8, 8}}};
  for (const auto& [sign, ink] : cases) {
    PrintAt(2, 1, Text(sign));
    EXPECT_EQ(InkBounds(pnlLesson()), ink.MovedBy({16, 5})) << int(sign);
  }
}

TEST_F(LessonPrinting, SignsOfThreePixelStrokesReachOnePixelPastTheirEnds) {
  const std::pair<Sign, std::vector<Point>> cases[] = {
      {Sign::GreaterOrEqual, {{1, 5}, {13, 11}, {1, 17}, {1, 21}, {13, 21}}},
      {Sign::LessOrEqual, {{1, 11}, {13, 5}, {13, 17}, {1, 21}, {13, 21}}},
      {Sign::SquareRoot, {{1, 10}, {4, 8}, {9, 22}, {15, 0}}},
      {Sign::Cross, {{3, 11}, {12, 19}, {3, 19}, {12, 11}}},
      {Sign::Parallel, {{5, 4}, {5, 24}, {10, 4}, {10, 24}}},
      {Sign::Perpendicular, {{7, 7}, {7, 21}, {1, 21}, {13, 21}}},
      {Sign::PlusOrMinus, {{1, 12}, {13, 12}, {7, 5}, {7, 21}, {1, 21}, {13, 21}}},
      {Sign::Angle, {{1, 21}, {12, 5}, {12, 21}}},
      {Sign::NotEqual, {{11, 5}, {3, 22}, {1, 11}, {13, 11}, {1, 16}, {13, 16}}}};
  for (const auto& [sign, points] : cases) {
    pnlLesson().Cls();
    PrintAt(3, 2, Text(sign));
    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&Point::x));
    const auto [top, bottom] = std::ranges::minmax(points | std::views::transform(&Point::y));
    const Rect ink = Rect::Spanning({left - 1, top - 1}, {right + 1, bottom + 1});
    EXPECT_EQ(InkBounds(pnlLesson()), ink.MovedBy({32, 30})) << int(sign);
  }
}

TEST_F(LessonPrinting, PiBringsBackWhite) {
  SetColor(kCyan);
  qvColorPrint("a", kRed);
  EXPECT_EQ(pnlLesson().foreColor, kCyan);
  qvPrints(Text('a', Sign::Pi, 'b'));
  EXPECT_LE(BoundsOfColor(pnlLesson(), kCyan).width, 2 * gColWidth);
  EXPECT_GE(BoundsOfColor(pnlLesson(), kWhite).x, 3 * gColWidth);
}

TEST_F(LessonPrinting, ExponentsAndSubscriptsTakeTheirPlacesAndOneColumnEach) {
  const struct {
    void (*print)(std::string_view, int, double);
    const char* text;
    int size;
    Point at;  // from row 10, column 5: pixel (80, 205)
  } cases[] = {{qvPrintExponent1, "2", 10, {81, 206}},  {qvPrintExponent1, "2", 12, {80, 198}},
               {qvPrintExponent1, "2", 14, {80, 205}},  {qvPrintExponent1, "p", 14, {83, 205}},
               {qvPrintExponent1, ".", 14, {81, 202}},  {qvPrintSubscript1, "2", 10, {81, 224}},
               {qvPrintExponent1, "2", 15, {80, 202}},  {qvPrintExponent1, ".", 10, {81, 202}},
               {qvPrintSubscript1, "2", 12, {80, 215}}, {qvPrintSubscript1, "p", 14, {82, 222}},
               {qvPrintSubscript1, "2", 15, {80, 220}}, {qvPrintSubscript1, ".", 14, {81, 220}}};
  for (const auto& c : cases) {
    const auto actual = [&] {
      Locate(10, 5);
      c.print(c.text, c.size, 0);
    };
    const auto expected = [&] {
      pnlLesson().canvas().DrawText(c.at, c.text, {Typeface::CourierNew, 1.0 * c.size, true},
                                    kWhite);
    };
    EXPECT_TRUE(PrintAlike(LessonText(), actual, expected)) << c.text << " in size " << c.size;
    EXPECT_EQ(LessonText().cursor, (Point{96, 205}));
    EXPECT_EQ(pnlLesson().font, kCellFont);
  }
}

TEST_F(LessonPrinting, AFractionIsCentredOnItsBar) {
  for (const int width : {2, 4}) {
    const auto actual = [&] {
      PrintAt(9, 5, "##");
      Locate(10, 5);
      qvPrintFraction("1", "12", {.minWidth = width});
    };
    const auto expected = [&] {
      pnlLesson().canvas().FillRect({80, 219, 16 * width, 3}, kWhite);
      PrintAt(9, 4.5 + width / 2, "1");
      PrintAt(11, 4 + width / 2, "12");
    };
    EXPECT_TRUE(PrintAlike(LessonText(), actual, expected));
    EXPECT_EQ(LessonText().cursor, LessonText().PixelOf(10, 5 + width));
  }
}

TEST_F(LessonPrinting, TheOverlineCoversJustTheRadicand) {
  const auto actual = [] {
    Locate(10, 5);
    qvPrintRadicalExpression("`3`/2");
  };
  const auto expected = [] {
    PrintAt(10, 5, Text(Sign::SquareRoot, "3/2"));
    pnlLesson().canvas().FillRect(Rect::Spanning({94, 202}, {111, 204}), kWhite);
  };
  EXPECT_TRUE(PrintAlike(LessonText(), actual, expected));
  Locate(10, 5);
  qvPrintRadicalFraction("1+`6^2^`", "2");
  EXPECT_EQ(SaveCursor().col, 10);
}

TEST_F(LessonPrinting, WordWrapBreaksBetweenWords) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"aaaa bbbbb cc", {"aaaa bbbbb", "cc"}},
      {"aaaa bbbbbb   cc", {"aaaa", "bbbbbb", "cc"}},
      {R"(aaaa bbbbb \wcc)", {"aaaa bbbbb", "cc"}},
      {R"(aaaa \wbbbbb\z.)", {"aaaa", "bbbbb."}},
      {"aaaaa b^2^c^3^ d", {"aaaaa b^2^c^3^", "d"}},
      {"aaaaa b^m . ^c", {"aaaaa", "b^m . ^c"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a 0123456789abcdefghijk l", {"a", "0123456789", "abcdefghij", "k l"}},
      {R"(01234567\w89abc)", {"01234567", "89abc"}},
      {R"(\TS2T\ 2\249\r)", {Text("\"sin^2^", Sign::Theta, '"'), Text(2, Sign::Pi, 'r')}}};
  for (const auto& [markup, lines] : cases) {
    EXPECT_TRUE(PrintsLines(
        LessonText(), [&] { WordWrapNarrow(markup, 10); }, lines));
    EXPECT_EQ(LessonText().cursor, LessonText().PixelOf(2.0 + lines.size(), 1)) << markup;
  }
}

TEST_F(LessonPrinting, WordWrapIndentsAndSpacesItsLaterLines) {
  EXPECT_TRUE(PrintsLines(LessonText(), [] { WordWrapIndentNarrow("aaaa bbbb cc ddd e", 5, 10); },
                          {"aaaa bbbb", "    cc ddd", "    e"}));
  EXPECT_EQ(LessonText().cursor, (Point{16, 80}));
  SetExtraLineSpacing(5);
  WordWrap("a\rb");
  EXPECT_EQ(LessonText().cursor, (Point{16, 140}));
}

TEST_F(LessonPrinting, ColourCodesHoldUntilTheNextAndEndWithTheParagraph) {
  SetColor(kYellow);
  const auto expected = [] {
    for (const auto& [color, text] : {std::pair(kRed, "red"), {kGreen, "green"}, {kYellow, "."}}) {
      SetColor(color);
      qvPrints(text);
    }
  };
  EXPECT_TRUE(PrintAlike(
      LessonText(), [] { WordWrap(R"(\Rred\ggreen\z.\m)"); }, expected));
  WordWrap(R"(\rred)");
  EXPECT_EQ(pnlLesson().foreColor, kYellow);
}

TEST_F(LessonPrinting, WrongCallsEndTheProgram) {
  for (const char* markup : {"x^2", "x`1", "x^`2^`"}) {
    EXPECT_EQ(StopMessage([&] { WordWrap(markup); }),
              "An incorrect number of ^ or Chr$(250) characters appears in the string \r\n"
              "supplied to SUB qvPrintExponentExpression");
  }
  EXPECT_EQ(StopMessage([] { WordWrapNarrow("a", 9); }), "The value of wid is too small");
  EXPECT_THROW(WordWrap(R"(a \qb)"), ProgramStopped);
  EXPECT_THROW(WordWrap(R"(a \130\ b)"), ProgramStopped);
  EXPECT_THROW(WordWrap("x^2^^3^"), ProgramStopped);
  EXPECT_THROW(qvPrintExponent1("", 9), ProgramStopped);
  EXPECT_THROW(qvPrintSubscript1("1", 16), ProgramStopped);
  EXPECT_THROW(qvPrintRadicalExpression("`2"), ProgramStopped);
  EXPECT_EQ(InkBounds(pnlLesson()), Rect{});
}

TEST_F(LessonPrinting, TheTranscriptHasOneReadableEntryForEachCall) {
  PrintedTexts printed;
  Locate(4, 1);
  WordWrap(R"(\y\S2T\ \z= a`1` \248\ 30\216\ \141\ ^-^2x^-1^)");
  qvPrintFraction(Text(2, Sign::Pi), "3^n^");
  qvPrintRadicalFraction("1+`6`", "2");
  qvPrintRadicalExpression("`a^2^`/2");
  qvPrint(Text(Sign::RaisedMinus, 4, Sign::Division, Sign::Angle, 'A', Sign::LessOrEqual));
  qvPrint();
  EXPECT_THAT(printed.entries, ElementsAre("sin^(2)θ = a_(1) · 30° × -2x^(-1)", "(2π)/(3^(n))",
                                           "(1+√(6))/(2)", "√(a^(2))/2", "-4÷∠A≤"));
  EXPECT_THAT(printed.cut, IsEmpty());

  PrintAt(25, 1, "low");
  PrintAt(1.5, 1, Text(Sign::Angle));
  EXPECT_THAT(printed.cut, ElementsAre("low", "∠"));
}

}  // namespace
}  // namespace trig
