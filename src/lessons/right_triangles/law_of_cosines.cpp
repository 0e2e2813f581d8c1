#include <algorithm>

#include "lessons/right_triangles/law_of_cosines_problem.h"
#include "lessons/right_triangles/triangle_steps.h"

namespace trig {
namespace {

using enum Direction;
using Problem = CosinesProblem;

constexpr char kLaw[] = "Law of Cosines";

void WhatTheLawStates() {
  TeachAt(3, R"(The \cLaw of Cosines\z can be used to find the length of one side )"
             "of a triangle if we know the measure of the angle opposite it and "
             "the lengths of the other two sides.");
  SkipLines();
  WordWrap38("Consider the triangle below.");
  DrawObliqueTriangle({.row = 11, .col = 13, .width = 13.5, .height = 5.5});
  ContinueScreen();

  PrintAt({17.4, 1}, "The Law of Cosines states:");
  Locate(19.2, 1);
  WordWrap38("       a^2^ = b^2^ + c^2^ - 2bc cos A");
  WordWrap38("       b^2^ = a^2^ + c^2^ - 2ac cos B");
  WordWrap38("       c^2^ = a^2^ + b^2^ - 2ab cos C");
  DrawFrame({19, 6.5}, {21.7, 32.5});
  ContinueScreen();
  TeachNext(kOnToExamples, 1.9);
}

// Problems

constexpr int kNoteRightCol = 30;

void StateProblem(const Problem& problem) {
  DrawObliqueTriangleNotToScale();
  PrintAt({6, 21}, "Given:");
  PrintGiven(kFirstGivenRow, problem.first);
  PrintGiven(kFirstGivenRow + 1, problem.second);
  PrintGiven(kFirstGivenRow + 2, problem.angle);
  const char wanted = problem.angle.OppositeSide();
  PrintAt({12, 22}, Text("Find ", wanted));
  if (!problem.Places()) return;
  // The answer is worked from the table's cosine, which may put it a little off the true length.
  // The lines end short of the column in which the worked example carries the given data down.
  Locate(13, 1);
  WordWrapNarrow(problem.angle.IsCosineRounded()
                     ? Text("Using cos ", problem.angle.name, " to four places, give ", wanted,
                            " to four decimal places.")
                     : Text("Give ", wanted, " to four decimal places."),
                 kNoteRightCol);
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  ShowTriangleChoices(choices);
}

// Worked examples

constexpr int kEquationRow = 17;
constexpr int kScratchRow = 19;

// Where the law's sign of equality stands, and where its terms begin.
constexpr int kEqualsCol = 5;
constexpr int kFirstSquareCol = 6;
constexpr int kSecondSquareCol = 9;
constexpr int kProductCol = 12;

// Gathers columns of the equation with a bracket, and writes their value under it.
void ShowValue(int col, int width, double value, int indent = 0) {
  Bracket({kEquationRow + 1, col}, width);
  PrintAt({kScratchRow, col + indent}, NumToStr(value));
  ContinueScreen();
}

void LiftIntoEquation(int col, int width, Trail trail = Trail::Erase) {
  Anim({.row = kScratchRow, .col = col, .width = width}, Up, kScratchRow - kEquationRow, trail);
}

void CloseGap(int col, int width, int gap) {
  Anim({.row = kEquationRow, .col = col, .width = width}, Left, gap);
}

void WriteLaw(const Problem& problem) {
  const char first = problem.first.name;
  const char second = problem.second.name;
  // Below the second line of the statement's note.
  AnnounceLaw(kLaw, {15.3, 3});
  MarkupAt({kEquationRow, 3},
           Text(problem.angle.OppositeSide(), "^2^=", first, "^2^+", second, "^2^-2", Sign::Dot,
                first, Sign::Dot, second, Sign::Dot, "cos ", problem.angle.name));
  ContinueScreen();
}

// A side stands in the law twice: as a factor of the product, and squared.
void InsertSide(int givenRow, int factorCol, int squareCol) {
  constexpr int kLaneCol = 32;
  Anim({givenRow, kGivenValueCol}, Right, kLaneCol - kGivenValueCol, Trail::KeepSource);
  Anim({givenRow, kLaneCol}, Down, kScratchRow - givenRow);
  Anim({kScratchRow, kLaneCol}, Left, kLaneCol - factorCol);
  LiftIntoEquation(factorCol, 1, Trail::KeepSource);
  Anim({kScratchRow, factorCol}, Left, factorCol - squareCol);
  LiftIntoEquation(squareCol, 1);
  ContinueScreen();
}

void InsertGivenData() {
  AnnounceSubstitution(kLaw);
  InsertSide(kFirstGivenRow, kProductCol + 2, kFirstSquareCol);
  InsertSide(kFirstGivenRow + 1, kProductCol + 4, kSecondSquareCol);
  MultiAnim({.row = kFirstGivenRow + 2, .col = kGivenValueCol, .width = 3}, "R05D09L09",
            Trail::KeepSource);
  LiftIntoEquation(21, 4);
  ContinueScreen();
}

void SquareSide(int col, ObliqueSide side) {
  ShowValue(col, 2, side.length * side.length);
  LiftIntoEquation(col, 2);
  ContinueScreen();
}

void MultiplySides(const Problem& problem) {
  ShowValue(kProductCol, 5, problem.TwiceProduct(), 1);
  LiftIntoEquation(kProductCol, 5);
  CloseGap(kProductCol + 1, 3, 1);
  CloseGap(kProductCol + 5, 8, 5 - Len(NumToStr(problem.TwiceProduct())));
  ContinueScreen();
}

void AnnounceTable(std::string_view term) {
  Explain(Text("Now let's replace ~", term, "~ with its numerical value.  ",
               "We can find the value in a textbook's tables."));
}

void ReadFromTable(std::string_view term, double value) {
  Explain(Text("Referring to a table, ", term, " is ", value, "."));
}

void MultiplyByCosine(const Problem& problem) {
  const std::string term = FunctionOfAngle("cos", problem.angle);
  const double cosine = problem.angle.TableCosine();
  AnnounceTable(term);
  ReadFromTable(term, cosine);

  const int factorWidth = Len(Text(problem.TwiceProduct(), Sign::Dot));
  ShowValue(kProductCol + factorWidth, Len(term), cosine);
  LiftIntoEquation(kProductCol + factorWidth, Len(term));
  // From the table's value on, the two sides are only about equal.
  if (problem.angle.IsCosineRounded()) {
    PrintAt({kEquationRow, kEqualsCol}, Text(Sign::Approximately));
  }

  ShowValue(kProductCol, factorWidth + Len(NumToStr(cosine)), problem.CosineTerm());
  LiftIntoEquation(kProductCol, 10);
  ContinueScreen();
}

void AddAndSubtract(const Problem& problem) {
  const int sumWidth = Len(NumToStr(problem.SumOfSquares()));
  ShowValue(kFirstSquareCol, 5, problem.SumOfSquares(), 1);
  LiftIntoEquation(kFirstSquareCol, 5);
  CloseGap(kProductCol - 1, 9, 4 - sumWidth);

  ShowValue(kFirstSquareCol + 1, sumWidth + Len(Text("-", problem.CosineTerm())),
            problem.WantedSquare());
  LiftIntoEquation(kFirstSquareCol + 1, 13);
}

void TakeSquareRoot(const Problem& problem) {
  Explain("By taking the square root of each side of the equation we will find the solution.");
  const std::string length = NumToStr(problem.WantedLength(), problem.Places());
  PrintAt({18.5, 3}, Text(problem.angle.OppositeSide(), " ",
                          EqualsOrApproximately(problem.IsLengthRounded()), " ", length));
  DrawFrame({18.25, 2}, {18.9, 6.5 + Len(length)});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  WriteLaw(problem);
  InsertGivenData();
  SquareSide(kFirstSquareCol, problem.first);
  SquareSide(kSecondSquareCol, problem.second);
  MultiplySides(problem);
  MultiplyByCosine(problem);
  AddAndSubtract(problem);
  TakeSquareRoot(problem);
}

}  // namespace

ScriptedLesson LawOfCosinesLesson() {
  return Scripted<Problem>({.title = kLaw,
                            .concepts = {WhatTheLawStates},
                            .generate = GenerateCosinesProblem,
                            .buildChoices = BuildCosinesChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // a = 7, b = 6 and ∠C = 73°, or a = 6, c = 7 and ∠B = 73°.
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              return a.angle.degrees == b.angle.degrees &&
                                     std::minmax(a.first.length, a.second.length) ==
                                         std::minmax(b.first.length, b.second.length);
                            }});
}

}  // namespace trig
