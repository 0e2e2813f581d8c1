#include "base/text.h"
#include "flow/answer_boxes.h"
#include "support/printing.h"

namespace trig {
namespace {

class AnswerBoxText : public BlankScreen {
 protected:
  AnswerBoxText() {
    box.box.Move({0, 0, 240, 110});
    box.box.SetBackColor(kLightCyan);
    picAnswerRestorePelkoFont(1);
  }

  void Draw(Point at, std::string_view text, int size = 20) {
    box.box.canvas().DrawText(at, text, {Typeface::CourierNew, 1.0 * size, true}, kBlack);
  }

  TextSurface& box = AnswerText(1);
};

TEST_F(AnswerBoxText, CellsCountFromTheCornerAndTheOffsetLowersPixelPlaces) {
  picAnswerLocate(1, 1, 1);
  EXPECT_EQ(box.cursor, (Point{0, 0}));
  EXPECT_EQ(picAnswerSaveCursor(1).row, 1);
  EXPECT_EQ(picAnswerSaveCursor(1).col, 1);
  picAnswerLocate(1, 1.5, 2.5);
  EXPECT_EQ(box.cursor, (Point{24, 12}));

  for (const auto& [yOffset, y] : {std::pair(4, 16), {0, 12}}) {
    picAnswerSetParameters({.yOffset = yOffset});
    picAnswerLocatePixels(1, {55, 12});
    EXPECT_EQ(box.cursor, (Point{55, y}));
  }
}

TEST_F(AnswerBoxText, ExponentsMoveByPixelsAndTakeAColumnEach) {
  const struct {
    const char* text;
    int size;
    Point at;  // of the first character, from the cursor at (32, 25)
  } cases[] = {
      {"2", 10, {33, 26}}, {"25", 12, {32, 18}}, {"p.", 14, {32, 25}}, {"2", 15, {32, 22}}};
  for (const auto& c : cases) {
    const auto actual = [&] {
      picAnswerLocate(1, 2, 3);
      picAnswerqvPrintExponent1(1, c.text, c.size);
    };
    const auto expected = [&] {
      for (int i = 0; c.text[i]; ++i) Draw(c.at + Point{16 * i, 0}, {&c.text[i], 1}, c.size);
    };
    EXPECT_TRUE(PrintAlike(box, actual, expected)) << c.text << " in size " << c.size;
    EXPECT_EQ(box.cursor, (Point{32 + 16 * Len(c.text), 25}));
    EXPECT_EQ(picAnswer(1).font, kCellFont);
  }
}

TEST_F(AnswerBoxText, AnExpressionRaisesEachCharacterBetweenCarets) {
  const auto actual = [] { picAnswerqvPrintExponentExpression(1, "x^2^+1"); };
  const auto expected = [&] {
    Draw({0, 0}, "x");
    Draw({16, 0}, "2", 14);
    Draw({32, 0}, "+1");
  };
  EXPECT_TRUE(PrintAlike(box, actual, expected));
  EXPECT_EQ(box.cursor, (Point{64, 0}));

  box.box.Cls();
  EXPECT_EQ(StopMessage([] { picAnswerqvPrintExponentExpression(1, "x^2^y^"); }),
            "An incorrect number of ^ characters appears in the string \r\n"
            "supplied to SUB qvPrintExponentExpression");
  EXPECT_EQ(InkBounds(box.box), Rect{});
}

TEST_F(AnswerBoxText, FractionsAndRadicalsStandOnTheirBars) {
  const auto bar = [&](Point from, Point to) {
    box.box.canvas().FillRect(Rect::Spanning(from, to), kBlack);
  };
  const auto signs = [&](Point at, std::string_view text) {
    box.cursor = at;
    box.TextOut(text);
  };
  const std::function<void()> calls[] = {
      [] { picAnswerqvPrintFraction(1, "1", "12"); },
      // A radicand's pair of backquotes counts as the one column of its sign.
      [] { picAnswerqvPrintRadicalFraction(1, "`3`", "2"); },
      [] { picAnswerqvPrintRadicalExpression(1, "2`x^2^`+1"); }};
  const std::function<void()> pictures[] = {[&] {
                                              bar({32, 64}, {63, 66});
                                              Draw({40, 25}, "1");
                                              Draw({32, 75}, "12");
                                            },
                                            [&] {
                                              bar({32, 64}, {63, 66});
                                              signs({32, 25}, Text(Sign::SquareRoot, '3'));
                                              bar({46, 22}, {63, 24});
                                              Draw({40, 75}, "2");
                                            },
                                            [&] {
                                              signs({32, 50}, Text('2', Sign::SquareRoot, 'x'));
                                              Draw({80, 50}, "2", 14);
                                              Draw({96, 50}, "+1");
                                              bar({62, 48}, {95, 50});
                                            }};
  const Point ends[] = {{64, 50}, {64, 50}, {128, 50}};
  for (int i = 0; i < 3; ++i) {
    const auto actual = [&] {
      picAnswerLocate(1, 3, 3);
      calls[i]();
    };
    EXPECT_TRUE(PrintAlike(box, actual, pictures[i])) << i;
    EXPECT_EQ(box.cursor, ends[i]) << i;
  }
}

}  // namespace
}  // namespace trig
