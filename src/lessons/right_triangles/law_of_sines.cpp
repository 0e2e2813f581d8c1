#include "lessons/right_triangles/law_of_sines_problem.h"
#include "lessons/right_triangles/triangle_steps.h"

namespace trig {
namespace {

using enum Direction;
using Problem = SinesProblem;

constexpr char kLaw[] = "Law of Sines";

void WhatTheLawStates() {
  TeachAt(3, R"(The \cLaw of Sines\z can be used to find the length )"
             "of one side of a triangle if we know the length of another side "
             "and the measure of two angles.");
  SkipLines();
  WordWrap38("Consider the triangle below.");
  DrawObliqueTriangle({.row = 10, .col = 13, .width = 14, .height = 6});
  ContinueScreen();

  PrintAt({17, 1}, "The Law of Sines states:");
  Locate(19.8, 10);
  qvPrintFraction("a", "sin A", kCompactFraction);
  qvPrints(" = ");
  qvPrintFraction("b", "sin B", kCompactFraction);
  qvPrints(" = ");
  qvPrintFraction("c", "sin C", kCompactFraction);
  DrawFrame({18.5, 9}, {21.5, 32});
  ContinueScreen();
  TeachAt(23, kOnToExamples);
}

// Problems

void StateProblem(const Problem& problem) {
  DrawObliqueTriangleNotToScale();
  PrintAt({6, 21}, "Given:");
  PrintGiven(kFirstGivenRow, problem.side);
  PrintGiven(kFirstGivenRow + 1, problem.facingWanted);
  PrintGiven(kFirstGivenRow + 2, problem.facingGiven);
  MarkupAt({11.6, 22}, Text(R"(\yFind )", problem.facingWanted.OppositeSide(), R"(\z)"));
  if (problem.IsWantedLengthRounded()) {
    MarkupAt({12.6, 1}, Text(R"(\yGive )", problem.facingWanted.OppositeSide(),
                             R"( to two decimal places.\z)"));
  }
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  ShowTriangleChoices(choices);
}

// Worked examples

// The two fractions have their bars on row 17.
constexpr int kLeftCol = 11;
constexpr int kRightCol = 21;
constexpr int kFractionWidth = 7;
constexpr int kEqualsCol = kLeftCol + kFractionWidth + 1;
constexpr int kDenominatorRow = 18;
constexpr float kScratchDepth = 1.4f;
constexpr float kScratchRow = kDenominatorRow + kScratchDepth;

int Width(double value) { return Len(NumToStr(value)); }

// Where the value begins when it is centred in a fraction's columns.
double CentredCol(int fractionCol, double value) {
  return fractionCol + (kFractionWidth - Width(value)) / 2.0;
}

void ShowValueUnder(int fractionCol, double value) {
  Bracket({18.85, fractionCol}, kFractionWidth);
  PrintAt({kScratchRow, CentredCol(fractionCol, value)}, NumToStr(value));
  ContinueScreen();
}

void LiftIntoDenominator(int col, int width) {
  Anim2({.row = kScratchRow, .col = col, .width = width}, Up, kScratchDepth);
  ContinueScreen();
}

void PrintSideOverSine(ObliqueAngle angle) {
  qvPrintFraction(Text(angle.OppositeSide()), Text("sin ", angle.name),
                  {.minWidth = kFractionWidth});
}

void WriteLaw(const Problem& problem) {
  AnnounceLaw(kLaw, {14, 14.4});
  Locate(17, kLeftCol);
  PrintSideOverSine(problem.facingWanted);
  qvPrints(" = ");
  PrintSideOverSine(problem.facingGiven);
  ContinueScreen();
}

void InsertAngle(int givenRow, int fractionCol) {
  constexpr int kLaneCol = 32;
  constexpr int kWidth = 3;
  const int col = fractionCol + kFractionWidth - kWidth;
  Anim({givenRow, kGivenValueCol, kWidth}, Right, kLaneCol - kGivenValueCol, Trail::KeepSource);
  // In two moves, since one of 9.4 rows falls a pixel short.
  Anim({givenRow, kLaneCol, kWidth}, Down, kDenominatorRow - givenRow);
  Anim2({kDenominatorRow, kLaneCol, kWidth}, Down, kScratchDepth);
  Anim2({kScratchRow, kLaneCol, kWidth}, Left, kLaneCol - col);
  // "sin" makes room.
  Anim({.row = kDenominatorRow, .col = fractionCol + 1, .width = 3}, Left, 1);
  LiftIntoDenominator(col, kWidth);
}

void InsertGivenData() {
  AnnounceSubstitution(kLaw);
  MultiAnim({kFirstGivenRow, kGivenValueCol}, "R06D08L08", Trail::KeepSource);
  ContinueScreen();
  InsertAngle(kFirstGivenRow + 1, kLeftCol);
  InsertAngle(kFirstGivenRow + 2, kRightCol);
}

void LookUpSine(ObliqueAngle angle, int fractionCol) {
  ReadFromTable(FunctionOfAngle("sin", angle), angle.TableSine());
  ShowValueUnder(fractionCol, angle.TableSine());
  LiftIntoDenominator(fractionCol, kFractionWidth);
  // From a rounded sine on, the two sides are only about equal.
  if (angle.IsSineRounded()) PrintAt({17, kEqualsCol}, Text(Sign::Approximately));
}

void DivideOnTheRight(double quotient) {
  Explain("We can simplify the expression on the right side of the equation.");
  ShowValueUnder(kRightCol, quotient);
  // The number sweeps up over the whole fraction before it settles on the bar's row.
  Anim2({.row = kScratchRow, .col = kRightCol, .width = kFractionWidth}, Up, 3.4);
  Anim({.row = 16, .col = kRightCol, .width = kFractionWidth}, Down, 1);
  ContinueScreen();
}

void MultiplyBothSides(double sine, double quotient) {
  Explain(Text("Now multiply both sides of the equation by ", sine, "."));
  PrintAt({17, kLeftCol - 1 - Width(sine)}, Text(sine, Sign::Dot));
  ContinueScreen();
  PrintAt({17, CentredCol(kRightCol, quotient) + Width(quotient)}, Text(Sign::Dot, sine));
  ContinueScreen();
}

void CancelOnTheLeft(double sine) {
  constexpr int kSlowly = 150;
  Explain(
      "We can cancel terms on the left hand side of the equation, and simplify "
      "the right hand side.");
  for (const Cell at :
       {Cell{17, kLeftCol - 1 - Width(sine)}, Cell{kDenominatorRow, CentredCol(kLeftCol, sine)}}) {
    qvDrawHorizLineWithColor(at.row, at.col, at.col + Width(sine) - 1, 2, kCyan);
  }
  ContinueScreen();

  PrintAt({17, 1}, Spaces(kLeftCol - 1));
  PrintAt({kDenominatorRow, kLeftCol}, Spaces(kFractionWidth));
  Anim({.row = 16, .col = kLeftCol, .width = kFractionWidth}, Down, 1, Trail::Erase, kSlowly);
  Anim({.row = 17, .col = kLeftCol + 3}, Right, 3, Trail::Erase, kSlowly);
  ContinueScreen();
}

void MultiplyOnTheRight(double sine, double quotient, double product) {
  constexpr int kSpeed = 100;
  const double col = CentredCol(kRightCol, quotient);
  const int width = Width(quotient) + 1 + Width(sine);
  const double productCol = col + (width - Width(product)) / 2.0;
  Bracket({17.85, col}, width);
  PrintAt({18.4, productCol}, NumToStr(product));
  ContinueScreen();

  Anim2({.row = 18.4, .col = col, .width = width}, Up, 1.4, Trail::Erase, kSpeed);
  Anim2({.row = 17, .col = productCol, .width = Width(product)}, Left, productCol - kRightCol,
        Trail::Erase, kSpeed);
  ContinueScreen();
}

void BoxAnswer(double length) {
  Narrate("We have found our final answer.");
  DrawFrame({16.6, 15.5}, {17.5, 21.5 + Width(length)});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  WriteLaw(problem);
  InsertGivenData();
  AnnounceTable(FunctionOfAngle("sin", problem.facingGiven));
  LookUpSine(problem.facingGiven, kRightCol);
  DivideOnTheRight(problem.TableQuotient());
  LookUpSine(problem.facingWanted, kLeftCol);

  const double sine = problem.facingWanted.TableSine();
  MultiplyBothSides(sine, problem.TableQuotient());
  CancelOnTheLeft(sine);
  MultiplyOnTheRight(sine, problem.TableQuotient(), problem.TableLength());
  BoxAnswer(problem.TableLength());
}

}  // namespace

ScriptedLesson LawOfSinesLesson() {
  return Scripted<Problem>({.title = kLaw,
                            .concepts = {WhatTheLawStates},
                            .generate = GenerateSinesProblem,
                            .buildChoices = BuildSinesChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // One triangle, whichever letters name its sides and angles.
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              return a.side.length == b.side.length &&
                                     a.facingWanted.degrees == b.facingWanted.degrees &&
                                     a.facingGiven.degrees == b.facingGiven.degrees;
                            }});
}

}  // namespace trig
