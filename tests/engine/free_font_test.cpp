#include "engine/free_font.h"

#include "base/text.h"
#include "engine/lesson_text.h"
#include "support/printing.h"

namespace trig {
namespace {

using FreeFont = BlankScreen;

constexpr Font kArial{.face = Typeface::Arial, .size = 14, .bold = true};

void Draw(Point at, std::string_view text, Color color = kWhite) {
  pnlLesson().canvas().DrawText(at, text, kArial, color);
}

TEST_F(FreeFont, AHeadingLiesBelowAndLeftOfItsShadow) {
  const HeadingStyle style{kArial, kYellow, kRed, 2};
  const auto expected = [] {
    Draw({24, 30}, "\"A\"", kRed);
    Draw({23, 31}, "\"A\"", kRed);
    Draw({22, 32}, "\"A\"", kYellow);
  };
  EXPECT_TRUE(PrintAlike(
      LessonText(),
      [&] {
        PrintNiceHeading(0, "~A~", {3, 1.5}, style);
      },
      expected));

  pnlLesson().Cls();
  PrintNiceHeading(kLessonTarget, "HIGH", {3, kCentred}, {kArial});
  const Rect ink = InkBounds(pnlLesson());
  EXPECT_NEAR(ink.x + ink.width / 2, 336, 1);
  EXPECT_THROW(PrintNiceHeading(0, "A", {3, 41}, {}), ProgramStopped);
  EXPECT_THROW(PrintNiceHeading(0, "A", {3, 1}, {.shadowThickness = 4}), ProgramStopped);
}

TEST_F(FreeFont, WordWrapBreaksByMeasuredWidthOnceItIsSetUp) {
  NonPelkoWordWrapReset();
  EXPECT_EQ(StopMessage([] { NonPelkoWordWrap("a"); }),
            "You are calling NonPelkoWordWrap\rbut haven't called NonPelkoWordWrapSetup");

  NonPelkoWordWrapSetup(kArial, 16, 16 + TextWidth("000 000", kArial), 3);
  const auto expected = [] {
    for (int y = 5; const char* line : {"000 000", "22", "345678", "90"}) {
      Draw({16, y}, line);
      y += TextHeight(kArial) + 3;
    }
  };
  EXPECT_TRUE(PrintAlike(
      LessonText(), [] { NonPelkoWordWrap("000 000 22 34567890"); }, expected));
}

TEST_F(FreeFont, ANumberEndsAtItsColumnWithTheSuffixAfterIt) {
  const auto actual = [] { qvPrintInFont("123.45", {10, 30}, 3, kGreen, kArial, "%"); };
  const auto expected = [] {
    Draw({496 - TextWidth("123.45", kArial), 208}, "123.45", kGreen);
    Draw({496, 208}, "%", kGreen);
  };
  EXPECT_TRUE(PrintAlike(LessonText(), actual, expected));
}

TEST_F(FreeFont, APictureParagraphWrapsBeforeTheMarginAndMovesTheCursor) {
  const int limit = 48 + TextWidth("two words", kArial) + 2;
  const auto actual = [&] {
    Locate(2, 3);
    PictureWordWrap(pnlLesson(), Text("two  words a", Sign::Blank, "b\rend"),
                    {{}, 48, 672 - limit, 28, kWhite, kArial});
  };
  const auto expected = [] {
    Draw({48, 5}, "two");
    Draw({48 + TextWidth("two ", kArial), 5}, "words");
    Draw({48, 33}, "a b");
    Draw({48, 61}, "end");
  };
  EXPECT_TRUE(PrintAlike(LessonText(), actual, expected));
  EXPECT_EQ(LessonText().cursor, (Point{48 + TextWidth("end ", kArial), 61}));
  EXPECT_THROW(PictureWordWrap(picGraph2D(1), "a", {}), ProgramStopped);
}

TEST_F(FreeFont, AFigureLabelHangsFromItsPlaceAndLeavesTheBoxAsItWas) {
  PictureBox box;
  box.Move({0, 0, 200, 100});
  box.Scale({-10, 5}, {10, -5});
  box.font = kArial;
  PrintedTexts printed;
  const Position end =
      PrintFigureLabel(box, Text(Sign::Pi, Sign::Raised2, Sign::Degree), {0, 0}, {kRed, 14});
  Font pi = kArial;
  pi.symbolCodes = true;
  EXPECT_NEAR(end.x, TextWidth("p", pi) * 0.1 + (0.9 + 1) * box.TextWidth("A"), 1e-4);
  const Rect ink = BoundsOfColor(box, kRed);
  EXPECT_TRUE(ink.x >= 100 && ink.y >= 50 && ink.y + ink.height <= 50 + TextHeight(kArial));
  EXPECT_EQ(box.foreColor, kBlack);
  EXPECT_EQ(box.drawWidth, 1);
  EXPECT_THAT(printed.entries, testing::ElementsAre("π^(2)°"));
}

}  // namespace
}  // namespace trig
