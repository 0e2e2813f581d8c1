#include "panels/wiper_box.h"

#include "base/scoped_value.h"
#include "base/text.h"
#include "support/printing.h"

namespace trig {
namespace {

using WiperBox = BlankScreen;

TEST_F(WiperBox, IsCentredOverTheLessonWindow) {
  const std::pair<WiperLayout, Rect> cases[] = {
      {{.row = 20, .width = 38}, {16, 455, 640, 125}},
      {{.row = 15, .width = 39, .height = 4.5}, {8, 330, 656, 112}}};
  for (const auto& [layout, bounds] : cases) {
    wbPrepare(layout);
    EXPECT_EQ(picWiperBox().Bounds(), bounds.MovedBy(pnlLesson().Bounds().TopLeft()));
    EXPECT_EQ(WiperText().cursor, (Point{16, 5}));
    EXPECT_FALSE(picWiperBox().Visible());
  }
}

TEST_F(WiperBox, TheWipeTakesOneStepForEachPixel) {
  const struct {
    double height;
    int speed;
    double unit;
    int steps;
    double secondsPerStep;
  } cases[] = {{5, 50, 0.005, 137, 0.01},
               {5, 49, 0.005, 137, 0.005},
               {5, 100, 0.002, 137, 0.006},
               {4.5, 50, 0.005, 112, 0.01},
               {5.5, 50, 0, 162, 0.002}};
  for (const auto& c : cases) {
    const ScopedValue unit(gAnimDelay, c.unit);
    wbPrepare({.row = 10, .height = c.height});
    int steps = 0;
    host.onSleep = [&] { steps += gAnimBusy && gDelayBusy; };
    const double start = host.now;
    wbWipe(c.speed);
    EXPECT_EQ(steps, c.steps);
    EXPECT_NEAR(host.now - start, c.steps * c.secondsPerStep, 1e-6);
    EXPECT_FALSE(gAnimBusy);
  }
}

TEST_F(WiperBox, TheBarErasesWhatItPasses) {
  wbPrepare({.height = 5, .backColor = kLightYellow, .foreColor = kRed});
  wbShow();
  wbWordWrap("first\rsecond");
  int steps = 0;
  host.onSleep = [&] {
    if (++steps != 30) return;
    EXPECT_EQ(BoundsOfColor(picWiperBox(), kBlack), (Rect{6, 33, 630, 3}));
    EXPECT_EQ(InkBounds(picWiperBox()).y, 33);
    EXPECT_GT(BoundsOfColor(picWiperBox(), kRed).width, 0);
  };
  wbWipe();
  EXPECT_EQ(InkBounds(picWiperBox()), Rect{});
  EXPECT_EQ(WiperText().cursor, (Point{16, 5}));
  EXPECT_TRUE(picWiperBox().Visible());
}

TEST_F(WiperBox, WordWrapSearchesBackFromTheMargin) {
  wbPrepare({.width = 10, .height = 5});
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"aaaa bbbbb cc", {"aaaa bbbbb", "cc"}},
      {R"(aaaa bbbbb\k.)", {"aaaa", "bbbbb."}},
      {"a\r\rb", {"a", "", "b"}},
      {"a 0123456789abcdefghijk l", {"a", "0123456789", "abcdefghij", "k l"}},
      {"aaaaaa x^2^y z", {"aaaaaa x^2^y", "z"}},
      {R"(aaaaa \S2T\)", {"aaaaa", Text("sin^2^", Sign::Theta)}},
      {"aaaaaaaa ^-^2", {"aaaaaaaa", "^-^2"}},
      {"012345678^abc^d", {"012345678", "^abc^d"}}};
  for (const auto& [markup, lines] : cases) {
    EXPECT_TRUE(PrintsLines(
        WiperText(), [&] { wbWordWrap(markup); }, lines));
    EXPECT_EQ(WiperText().cursor, WiperText().PixelOf(1.0 + lines.size(), 1)) << markup;
  }
}

TEST_F(WiperBox, AFractionIsCentredOnItsBar) {
  wbPrepare({});
  const auto actual = [] {
    wbLocate(3, 5);
    wbqvPrintFraction("1", "12");
  };
  const auto expected = [] {
    Canvas& canvas = picWiperBox().canvas();
    canvas.FillRect(Rect::Spanning({80, 70}, {111, 72}), kBlack);
    canvas.DrawText({88, 30}, "1", kCellFont, kBlack);
    canvas.DrawText({80, 80}, "12", kCellFont, kBlack);
  };
  EXPECT_TRUE(PrintAlike(WiperText(), actual, expected));
  EXPECT_EQ(wbSaveCursor().col, 7);
}

TEST_F(WiperBox, AHighCodeIsASubscriptOnlyInSize14) {
  wbPrepare({});
  PrintedTexts printed;
  wbqvPrintExponentExpression(Text("a^", char('1' + 128), "^"), 14);
  wbqvPrintExponentExpression(Text("a^", Sign::Pi), 12);
  EXPECT_THAT(printed.entries, testing::ElementsAre("a_(1)", "a^(π)"));
}

}  // namespace
}  // namespace trig
