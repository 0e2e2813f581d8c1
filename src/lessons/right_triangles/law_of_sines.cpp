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
  if (problem.Places()) {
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
  Anim2({.row = kScratchRow, .col = col, .width = kWidth}, Up, kScratchDepth);
  ContinueScreen();
}

void InsertGivenData() {
  AnnounceSubstitution(kLaw);
  MultiAnim({kFirstGivenRow, kGivenValueCol}, "R06D08L08", Trail::KeepSource);
  ContinueScreen();
  InsertAngle(kFirstGivenRow + 1, kLeftCol);
  InsertAngle(kFirstGivenRow + 2, kRightCol);
}

// The sine stays a term, so that nothing is rounded before the end.
void MultiplyBothSides(const std::string& sine) {
  Explain(Text("Now multiply both sides of the equation by ", sine, "."));
  PrintAt({17, kLeftCol - 1 - Len(sine)}, Text(sine, Sign::Dot));
  ContinueScreen();
  PrintAt({17, kRightCol + kFractionWidth}, Text(Sign::Dot, sine));
  ContinueScreen();
}

void CancelOnTheLeft(const std::string& sine) {
  constexpr int kSlowly = 150;
  Explain("We can cancel terms on the left hand side of the equation.");
  // Once its angle is in, the left denominator reads just as the multiplier does.
  for (const Cell at : {Cell{17, kLeftCol - 1 - Len(sine)}, Cell{kDenominatorRow, kLeftCol}}) {
    qvDrawHorizLineWithColor(at.row, at.col, at.col + Len(sine) - 1, 2, kCyan);
  }
  ContinueScreen();

  PrintAt({17, 1}, Spaces(kLeftCol - 1));
  PrintAt({kDenominatorRow, kLeftCol}, Spaces(kFractionWidth));
  Anim({.row = 16, .col = kLeftCol, .width = kFractionWidth}, Down, 1, Trail::Erase, kSlowly);
  Anim({.row = 17, .col = kLeftCol + 3}, Right, 3, Trail::Erase, kSlowly);
  ContinueScreen();
}

// The one rounding of the worked example, which gives the answer as the statement asks for it.
void EvaluateTheRightSide(const Problem& problem, const std::string& length, int rightSideWidth) {
  constexpr int kSpeed = 100;
  if (problem.Places()) {
    const double tenThousandths = Int(problem.TrueLength() * 10000) / 10000.0;
    Explain(Text("A calculator gives ", NumToStr(tenThousandths, 4), "... for the right side, or ",
                 length, " to two decimal places."));
  } else {
    Explain(Text("A calculator gives ", length, " for the right side."));
  }
  PrintAt({17, kEqualsCol}, EqualsOrApproximately(problem.Places().has_value()));
  const double col = kRightCol + (rightSideWidth - Len(length)) / 2.0;
  Bracket({18.85, kRightCol}, rightSideWidth);
  PrintAt({kScratchRow, col}, length);
  ContinueScreen();

  // The number sweeps up over the whole right side before it settles on the bar's row.
  Anim2({.row = kScratchRow, .col = kRightCol, .width = rightSideWidth}, Up, 3.4, Trail::Erase,
        kSpeed);
  Anim({.row = 16, .col = kRightCol, .width = rightSideWidth}, Down, 1, Trail::Erase, kSpeed);
  Anim2({.row = 17, .col = col, .width = Len(length)}, Left, col - kRightCol, Trail::Erase, kSpeed);
  ContinueScreen();
}

void BoxAnswer(const std::string& length) {
  Narrate("We have found our final answer.");
  DrawFrame({16.6, 15.5}, {17.5, 21.5 + Len(length)});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  WriteLaw(problem);
  InsertGivenData();
  const std::string sine = FunctionOfAngle("sin", problem.facingWanted);
  MultiplyBothSides(sine);
  CancelOnTheLeft(sine);
  const std::string length = NumToStr(problem.WantedLength(), problem.Places());
  EvaluateTheRightSide(problem, length, kFractionWidth + 1 + Len(sine));
  BoxAnswer(length);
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
