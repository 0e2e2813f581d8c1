#include "base/text.h"
#include "engine/lesson_text.h"
#include "figures/animation.h"
#include "support/printing.h"

namespace trig {
namespace {

using Specks = BlankScreen;

// These are drawn up to the top of their cell on purpose, to meet an overline or to be one.
bool ReachesAboveBand(Sign sign) {
  return sign == Sign::SquareRoot || sign == Sign::Parallel || sign == Sign::PBar ||
         (sign >= Sign::ABar && sign <= Sign::OBar);
}

std::string CharactersAndSigns() {
  std::string all;
  for (int code = '!'; code <= 255; ++code) {
    const auto sign = static_cast<Sign>(code);
    if (code <= '~' || IsDrawnSign(sign, SignStyle::Lesson)) all += ToChar(sign);
  }
  return all;
}

void ExpectNoSpecks(std::string_view characters, const std::function<void(std::string)>& print) {
  // A window of a few cells, which the character leaves altogether.
  const Rect usual = pnlLesson().Bounds();
  pnlLesson().Move({usual.x, usual.y, 80, 80});
  for (const char c : characters) {
    if (ReachesAboveBand(ToSign(c))) continue;
    // Two ways, because a move also wipes out any specks that lie in its path.
    for (const Direction direction : {Direction::Down, Direction::Right}) {
      pnlLesson().Cls();
      Locate(3, 2);
      print({c});
      EXPECT_EQ(InkBounds(pnlLesson()).width > 0, ToSign(c) != Sign::Blank) << CharCode(c);
      Anim({.row = 3, .col = 2}, direction, 3);
      EXPECT_EQ(InkBounds(pnlLesson()), Rect{}) << "code " << CharCode(c);
    }
  }
  pnlLesson().Move(usual);
}

TEST_F(Specks, NoCharacterOrSignLeavesAnyWhenMoved) {
  ASSERT_EQ(Len(CharactersAndSigns()), 94 + 39);
  ExpectNoSpecks(CharactersAndSigns(), qvPrints);
}

TEST_F(Specks, NoExponentLeavesAnyWhenMoved) {
  ExpectNoSpecks(StripScriptMarkers(CharactersAndSigns()),
                 [](const std::string& text) { qvPrintExponent1(text, kScriptSize); });
}

TEST_F(Specks, AZeroIsHollowWhereThetaHasItsBar) {
  qvPrints(Text('0', Sign::Theta));
  for (int y = 11; y <= 19; ++y) {
    EXPECT_EQ(pnlLesson().canvas().Pixel({gLeftOffset + 8, gTopOffset + y}), kBlue) << y;
  }
  EXPECT_EQ(pnlLesson().canvas().Pixel({gLeftOffset + gColWidth + 8, gTopOffset + 14}), kWhite);
}

TEST_F(Specks, BothRaisedMinusSignsAreSolidAndAboveThePlainOne) {
  qvPrints("-");
  const Rect plain = InkBounds(pnlLesson());
  for (const std::string& minus : {Text(Sign::RaisedMinus), Text("^-^")}) {
    pnlLesson().Cls();
    Locate(2, 1);
    WordWraps(minus);
    const Rect solid = BoundsOfColor(pnlLesson(), kWhite);
    EXPECT_GE(solid.width, 7);
    EXPECT_LE(solid.y + solid.height, plain.y);
  }
}

}  // namespace
}  // namespace trig
