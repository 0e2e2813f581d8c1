#include "base/fatal.h"
#include "lessons/frame/script.h"
#include "lessons/identities/simplifying_expressions_problem.h"

namespace trig {
namespace {

using namespace of_theta;
using Problem = SimplifyingProblem;

// Teaching screens

void WhatSimplifyingIs() {
  TeachAt(3, "In this lesson we will learn to simplify trigonometric expressions.");
  TeachNext(
      "When we simplify trigonometric expressions we make use of basic trigonometric identities, "
      "some of which are shown on the following screen.");
  TeachNext(
      "Using these basic trigonometric identities, we can convert the original expression into "
      "an equivalent, simpler expression.");
}

void PrintQuotientIdentity(Cell at, const std::string& function, std::string_view numerator,
                           std::string_view denominator) {
  Locate(at.row, at.col);
  qvPrints(function + " = ");
  qvPrintFraction(numerator, denominator, kCompactFraction);
}

void PrintSquaresIdentity(double row, std::string_view identity) {
  Locate(row, 12);
  WordWraps(identity);
}

void TheBasicIdentities() {
  qvDrawBevelBox({2, 4}, {18, 36}, kPaleCyan);
  ShowHeading({2.5, 8.5}, "BASIC TRIGONOMETRIC IDENTITIES");

  SetDontEraseBackground();
  SetColor(kBlack);
  PrintQuotientIdentity({6, 5}, kTan, kSin, kCos);
  PrintQuotientIdentity({6, 22}, kCot, kCos, kSin);
  PrintQuotientIdentity({10, 5}, kSec, "1", kCos);
  PrintQuotientIdentity({10, 22}, kCsc, "1", kSin);
  PrintSquaresIdentity(14, kSin2 + " + " + kCos2 + " = 1");
  PrintSquaresIdentity(15.5, kSin2 + " = 1 - " + kCos2);
  PrintSquaresIdentity(17, kCos2 + " = 1 - " + kSin2);
  ContinueScreen();

  SetColor(kWhite);
  TeachAt(20,
          "Now let's look at some examples that will help us see how to use these identities to "
          "simplify trigonometric expressions.");
}

// Writing an expression

struct Over {
  std::string numerator;
  std::string denominator;
};
constexpr struct HalfSpace {
} kHalfSpace;
const std::string kTimes = Text(Sign::Dot);

void WritePiece(std::string_view text) { WordWraps(text); }
void WritePiece(const Over& fraction) { qvPrintFraction(fraction.numerator, fraction.denominator); }
void WritePiece(HalfSpace) { LocateRight(0.5); }

void Write(const auto&... pieces) { (WritePiece(pieces), ...); }

// The next link in the chain of equal expressions, as a step of its own.
void Equals(const auto&... pieces) {
  Write(" = ", pieces...);
  ContinueScreen();
}

// The same on a second line, when the first is full.
void EqualsBelow(double col, const auto&... pieces) {
  Locate(16, col);
  Equals(pieces...);
}

// Explain, with the lines broken by hand so that no quoted expression is parted.
void ExplainInLines(std::initializer_list<std::string_view> lines) {
  wbWipe();
  for (const std::string_view line : lines) wbWordWrap(line);
  ContinueScreen();
}

// The ten simplifications

constexpr std::string_view kCanSimplify = "We can simplify the expression.";
constexpr std::string_view kCanCancel = "We can cancel terms and simplify the expression.";
constexpr std::string_view kCanCancelSines = R"(We can cancel the \TST\ terms and simplify.)";

void RecallTangent() { ExplainInLines({R"(We know that \TTT\ is equal to)", R"(\TSTOCT\.)"}); }

void SimplifyOneMinusCos2OverSin() {
  Explain(R"(We know that \TS2T\ is equal to \T1MC2T\.  Let's substitute.)");
  Equals(Over{kSin2, kSin});
  Explain("We can simplify the fraction.");
  Equals(kSin);
}

void SimplifyOnePlusCot2() {
  ExplainInLines({R"(We know that \TCOTT\ is equal to)", R"(\TCTOST\.  So \TCOT2T\ is )",
                  R"(equal to \TC2TOS2T\.)"});
  Equals("1 + ", Over{kCos2, kSin2});
  Explain(kCanSimplify);
  Equals(Over{kSin2 + " + " + kCos2, kSin2});
  Explain(R"(\TS2TPC2T\ is equal to one.)");
  EqualsBelow(22, Over{"1", kSin2});
}

void SimplifyCotSin() {
  ExplainInLines({R"(We know that \TCOTT\ is equal to)", R"(\TCTOST\.)"});
  Equals(Over{kCos, kSin}, kTimes, kSin);
  Explain(kCanCancelSines);
  Equals(kCos);
}

void SimplifyTanCot2() {
  RecallTangent();
  ExplainInLines({R"(We also know that \TCOTT\ is equal to)", R"(\TCTOST\.  So \TCOT2T\ is )",
                  R"(equal to \TC2TOS2T\.)"});
  Equals(Over{kSin, kCos}, kTimes, Over{kCos2, kSin2});
  Explain(kCanCancel);
  Equals(Over{kCos, kSin});
}

void SimplifyCscCosSin() {
  ExplainInLines({R"(We know that \TCSCT\ is equal to)", R"(\T1ST\.)"});
  Equals(Over{"1", kSin}, kTimes, kCos, kTimes, kSin);
  Explain(kCanCancel);
  EqualsBelow(18, kCos);
}

void SimplifySecTanSin() {
  ExplainInLines(
      {R"(We know that \TSECT\ is equal to)", R"(\T1CT\.  And \TTT\ is equal to)", R"(\TSTOCT\.)"});
  Equals(Over{"1", kCos}, kTimes, Over{kSin, kCos}, kTimes, kSin);
  Explain(kCanSimplify);
  EqualsBelow(18, Over{kSin2, kCos2});
}

void SimplifyTanCsc2() {
  RecallTangent();
  ExplainInLines({R"(We also know that \TCSCT\ is equal to)", R"(\T1ST\.  So \TCSC2T\ is equal)",
                  R"(to \T1S2T\.)"});
  Equals(Over{kSin, kCos}, kTimes, Over{"1", kSin2});
  Explain(R"(We can cancel \TST\ and simplify the expression.)");
  Equals(Over{"1", kCos + " " + kSin});
}

void SimplifySec2MinusTan2() {
  ExplainInLines({R"(We know that \TSECT\ is equal to)", R"(\T1CT\.  So \TSEC2T\ is equal)",
                  R"(to \T1C2T\.)"});
  ExplainInLines({R"(We also know that \TTT\ is equal to)", R"(\TSTOCT\.  So \TT2T\ is equal)",
                  R"(to \TS2TOC2T\.)"});
  Equals(Over{"1", kCos2}, " - ", Over{kSin2, kCos2});
  Explain(kCanSimplify);
  Equals(Over{"1-" + kSin2, kCos2});
  Explain(R"(We know that \TS2TPC2T\ is equal to one.  )"
          R"(It follows that \T1MS2T\ is equal to \TC2T\.)");
  EqualsBelow(14, Over{kCos2, kCos2});
  Explain("We can cancel and simplify.");
  Equals("1");
}

void SimplifyCotOverCsc() {
  ExplainInLines({R"(We know that \TCOTT\ is equal to)", R"(\TCTOST\.  We also know that )",
                  R"(\TCSCT\ is equal to \T1ST\.)"});
  Equals(Over{kCos, kSin}, kHalfSpace, Text(Sign::Division), kHalfSpace, Over{"1", kSin});
  Explain(
      "When we are dividing fractions we can invert the divisor and rewrite as a multiplication.");
  Equals(Over{kCos, kSin}, kTimes, Over{kSin, "1"});
  Explain(kCanCancelSines);
  EqualsBelow(21, kCos);
}

void SimplifyCosSecMinusCos2() {
  ExplainInLines({R"(We know that \TSECT\ is equal to)", R"(\T1CT\.  Let's substitute.)"});
  Equals(Over{kCos, "1"}, kTimes, Over{"1", kCos}, kHalfSpace, "-", kHalfSpace, kCos2);
  Explain(R"(We can multiply the fractions, cancel the \TCT\ terms, and simplify.)");
  EqualsBelow(17.5, "1 - ", kCos2);
  Explain(R"(We know that \T1MC2T\ is equal to \TS2T\.  Let's substitute.)");
  Equals(kSin2);
}

// Problems and worked examples

constexpr int kStatementRow = 8;

struct StatedExpression {
  CellBlock block;
  void (*simplify)();
  int workRow = 12;
};

// Writes the expression from that column, and returns the cells that it takes.
template <typename... Pieces>
CellBlock WriteStatement(int col, const Pieces&... pieces) {
  Locate(kStatementRow, col);
  Write(pieces...);
  const int overhang = (std::is_same_v<Pieces, Over> || ...) ? 1 : 0;
  return {.row = kStatementRow - overhang,
          .col = col,
          .width = SaveCursor().col - col,
          .height = 1 + 2 * overhang};
}

StatedExpression StateExpression(Problem problem) {
  using enum SimplifyingProblem;
  Locate(4, 1);
  WordWrap38("Simplify the following trigonometric expression:");
  switch (problem) {
    case OneMinusCos2OverSin:
      return {WriteStatement(15, Over{"1 - " + kCos2, kSin}), SimplifyOneMinusCos2OverSin, 13};
    case OnePlusCot2:
      return {WriteStatement(15, "1 + ", kCot2), SimplifyOnePlusCot2};
    case CotSin:
      return {WriteStatement(13, kCot, " ", kSin), SimplifyCotSin};
    case TanCot2:
      return {WriteStatement(13, kTan, " ", kCot2), SimplifyTanCot2};
    case CscCosSin:
      return {WriteStatement(11, kCsc, " ", kCos, " ", kSin), SimplifyCscCosSin};
    case SecTanSin:
      return {WriteStatement(11, kSec, " ", kTan, " ", kSin), SimplifySecTanSin};
    case TanCsc2:
      return {WriteStatement(13, kTan, " ", kCsc2), SimplifyTanCsc2};
    case Sec2MinusTan2:
      return {WriteStatement(12, kSec2, " - ", kTan2), SimplifySec2MinusTan2};
    case CotOverCsc:
      return {WriteStatement(16, Over{kCot, kCsc}), SimplifyCotOverCsc};
    case CosSecMinusCos2:
      // Set tight, so that the first step fits on the line.
      return {WriteStatement(11, "cos", kHalfSpace, R"(\129\)", kHalfSpace, "sec", kHalfSpace,
                             R"(\129\)", kHalfSpace, "-", kHalfSpace, kCos2),
              SimplifyCosSecMinusCos2};
  }
  Stop("no such expression");
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateExpression(problem);
  picAnswerSetParameters(
      {.firstRow = 14, .col1 = 2, .col2 = 22, .width = 17, .height = 90, .gap = 20});
  picAnswerChoicesLayout(choices);
  picAnswerPrintChoices(choices, {2.2, 5.5}, {.minWidth = 2, .gap = 0.2});
}

// Leaves the cursor after the copy.
void CopyToWorkArea(CellBlock block, int workRow) {
  const int drop = workRow - kStatementRow;
  Anim2(block, Direction::Down, drop, Trail::KeepSource);
  block.row = block.row + drop;
  Anim2(block, Direction::Left, block.col - 1);
  Locate(workRow, block.width + 1);
}

void WorkExample(const Problem& problem) {
  const StatedExpression expression = StateExpression(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 39, .height = 5});
  Explain("Let's prepare to simplify the expression.");
  CopyToWorkArea(expression.block, expression.workRow);
  ContinueScreen();
  expression.simplify();
  Explain("This is our final answer.");
}

}  // namespace

ScriptedLesson SimplifyingTrigonometricExpressionsLesson() {
  return Scripted<Problem>({.title = "Simplifying Trigonometric Expressions",
                            .concepts = {WhatSimplifyingIs, TheBasicIdentities},
                            .generate = GenerateSimplifyingProblem,
                            .buildChoices = BuildSimplifyingChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
