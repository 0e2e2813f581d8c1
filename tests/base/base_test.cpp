#include <gmock/gmock.h>

#include <set>

#include "base/choices.h"
#include "base/numbers.h"
#include "base/text.h"
#include "harness/virtual_host.h"

namespace trig {
namespace {

using testing::ThrowsMessage;

TEST(Numbers, PixelsRoundHalvesToEvenAndMarksRoundThemUp) {
  EXPECT_EQ(Nearest(17.5), 18);
  EXPECT_EQ(Nearest(42.5), 42);
  EXPECT_EQ(Nearest(-2.5), -2);
  EXPECT_EQ(RoundToInteger(12.5), 13);
  EXPECT_EQ(RoundToInteger(2.4999), 2);
  EXPECT_EQ(NumToStr(RoundTo4Decimals(0.12345)), ".1235");
  EXPECT_THROW(Nearest(1e300), ProgramStopped);
}

TEST(Numbers, FractionsReduceWithTheSignOnTop) {
  EXPECT_EQ(GCD(12, 18), 6);
  EXPECT_EQ(GCD(4, -6), -2);
  EXPECT_EQ(ReduceFraction(6, -4), (Fraction{-3, 2}));
  EXPECT_EQ(ReduceFraction(-6, -4), (Fraction{3, 2}));
  EXPECT_EQ(ReduceFraction(0, 5), (Fraction{0, 0}));
}

TEST(NumberText, HasNoNoiseNoExponentAndNoNegativeZero) {
  const std::pair<std::string, const char*> cases[] = {
      {NumToStr(-7), "-7"},
      {NumToStr(0.5), ".5"},
      {NumToStr(-0.5f), "-.5"},
      {NumToStr(-0.0), "0"},
      {NumToStr(0.1 + 0.2), ".3"},
      {NumToStr(2.0f / 3), ".6666667"},
      {NumToStr(2.0 / 3), ".666666666666667"},
      {NumToStr(1e7f), "10000000"},
      {NumToStr(0.00001), ".00001"},
      {NumToStr(Factorial(20)), "2432902008176640000"},
      {GeneralNumber(-0.6), "-0.6"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_EQ(Val(" -.5x"), -0.5);
  EXPECT_EQ(Val("nan"), 0);
}

// A statement that gives the places is answered with all of them, trailing zeros too.
TEST(NumberText, ShowsTheGivenPlaces) {
  const std::pair<std::string, const char*> cases[] = {
      {NumToStr(0.96, 3), ".960"},
      {NumToStr(4.3, 2), "4.30"},
      {NumToStr(-625, 3), "-625.000"},
      {NumToStr(2.03845, 4), "2.0385"},
      {NumToStr(-0.00001, 3), ".000"},
      {NumToStr(5.5, 0), "6"},
      {NumToStr(1.25, std::nullopt), "1.25"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Text, Helpers) {
  EXPECT_EQ(Text("r = ", 0.5, Sign::Pi, '!'), "r = .5\xF9!");
  EXPECT_EQ(ExponentCharsToCarets("x\x8F\x90 + \x82"
                                  "3"),
            "x^01^ + ^-^3");
  EXPECT_EQ(FillStringField(R"(  \  \    )", "12"), "    12    ");
  EXPECT_EQ(FillStringField(R"(  \  \    )", "123456"), "  1234    ");
  EXPECT_EQ(CollapseSpaces("a    b  "), "a b ");
  EXPECT_EQ(UnscramblePassword(" dbu  ", 1), "cat");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Random, RandCoversItsRangeInEitherOrderAndRefusesFractions) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Rand(3, -2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2, 3}));
  EXPECT_THAT([&] { random.Rand(1.5, 3); },
              ThrowsMessage<ProgramStopped>("Parameters for Rand() are not integers"));
  EXPECT_THROW(random.RandomOrder(3, 4), ProgramStopped);
}

TEST(Random, NeighbouringSeedsAreUnrelated) {
  int pairs[4][4] = {};
  for (int seed = 0; seed < 16000; ++seed) {
    ++pairs[Random(seed).Below(4)][Random(seed + 1).Below(4)];
  }
  for (const auto& row : pairs) {
    for (const int count : row) EXPECT_NEAR(count, 1000, 120);
  }
}

TEST(Choices, EveryBoxIsRightAboutAsOftenAsAnyOther) {
  int rightIn[kMaxAnswerBoxes + 1] = {};
  for (int seed = 0; seed < 5000; ++seed) {
    Random random(seed);
    Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {{"right"}, {"b"}, {"c"}, {"d"}, {"spare"}}};
    MaybeWithdrawRightAnswer(choices, random);
    ShuffleChoices(choices, random);
    for (int box = 1; box <= 4; ++box) {
      ASSERT_EQ(choices.InBox(box).text == "right", box == choices.CorrectBox());
    }
    ++rightIn[choices.CorrectBox()];
  }
  for (int box = 1; box <= kMaxAnswerBoxes; ++box) EXPECT_NEAR(rightIn[box], 1000, 120);
}

}  // namespace
}  // namespace trig
