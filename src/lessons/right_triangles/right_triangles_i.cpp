#include "lessons/right_triangles/right_triangles_i_problem.h"
#include "lessons/right_triangles/triangle_steps.h"

namespace trig {
namespace {

using enum Direction;
using Problem = SideRatioProblem;
using Side = RightTriangle::Side;

void Introduction() {
  TeachAt(3,
          "In this lesson we'll get practice calculating the values of trigonometric functions.");
  TeachNext(kOnToExamples);
}

// Problems

// Where the figure shows the lengths.
constexpr CellBlock kLengthAB{.row = 9, .col = 16, .width = 2};
constexpr CellBlock kLengthAC{.row = 12, .col = 19, .width = 2};
constexpr CellBlock kLengthBC{.row = 10, .col = 28, .width = 2};

std::string LongName(const Problem& problem) {
  return Text(problem.function.name, " of angle ", problem.triangle.angle);
}

std::string ValueText(const Problem& problem) {
  return NumToStr(problem.Value(), problem.Places());
}

std::string ShortName(const Problem& problem) {
  return Text(problem.function.abbreviation, " ", problem.triangle.angle);
}

void StateProblem(const Problem& problem) {
  if (problem.Places()) {
    PrintAt({5, 5}, "What is the " + LongName(problem) + ",");
    // The last line stays short, clear of the vertex B below its end.
    PrintAt({6, 5}, "to three decimal places, in the");
    PrintAt({7, 5}, "right triangle below?");
  } else {
    PrintAt({5, 5}, "What is the " + LongName(problem));
    PrintAt({6, 5}, "in the right triangle below?");
  }
  PrintAt({12, 10}, "A");
  PrintAt({8, 28}, "B");
  PrintAt({12, 28}, "C");
  PrintAt({kLengthAB.row, kLengthAB.col}, NumToStr(problem.triangle.ab));
  PrintAt({kLengthAC.row, kLengthAC.col}, NumToStr(problem.triangle.ac));
  PrintAt({kLengthBC.row, kLengthBC.col}, NumToStr(problem.triangle.bc));
  DrawRightTriangle({11.4, 11}, {8, 26.7});
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  ShowTriangleChoices(choices);
}

// Worked examples

std::string BothSides(const RatioDefinition& function) {
  const std::string_view first = Word(function.numerator);
  const std::string_view second = Word(function.denominator);
  if (function.denominator == SideRole::Hypotenuse) return Text(first, " side and ", second);
  return Text(first, " and ", second,
              function.numerator == SideRole::Hypotenuse ? " side" : " sides");
}

void RecallDefinition(const Problem& problem) {
  const RatioDefinition& function = problem.function;
  Explain(Text("To find the ", LongName(problem), ", let's recall the definition of ",
               function.name, "."));

  const bool isReciprocal = !function.reciprocalOf.empty();
  wbWipe();
  wbLocate(2.6, isReciprocal ? 8 : function.denominator == SideRole::Hypotenuse ? 12 : 13);
  wbqvPrints(Text(function.abbreviation, " = "));
  if (isReciprocal) {
    wbqvPrintFraction("1", function.reciprocalOf, kCompactFraction);
    wbqvPrints(" = ");
  }
  wbqvPrintFraction(Word(function.numerator), Word(function.denominator), kCompactFraction);
  ContinueScreen();

  Locate(16, 10);
  qvPrints(ShortName(problem) + " = ");
  qvPrintFraction(Word(function.numerator), Word(function.denominator));
  ContinueScreen();
}

// Each length goes round the figure, sweeps its word away and stops in column 21.
void CarryToNumerator(Side side) {
  switch (side) {
    case Side::BC:
      return MultiAnim(kLengthBC, "U01R02D06L12R03", Trail::KeepSource);
    case Side::AB:
      return MultiAnim(kLengthAB, "U01L11D07R21L05", Trail::KeepSource);
    case Side::AC:
      // The blank before the length covers the word's first letter.
      Anim({.row = 12, .col = 18, .width = 3}, Down, 3, Trail::KeepSource);
      return MultiAnim({.row = 15, .col = 19, .width = 2}, "R06L04");
  }
}

void CarryToDenominator(Side side) {
  switch (side) {
    case Side::BC:
      return MultiAnim(kLengthBC, "U01R02D08L12R03", Trail::KeepSource);
    case Side::AB:
      return MultiAnim(kLengthAB, "U01L11D09R21L05", Trail::KeepSource);
    case Side::AC:
      return MultiAnim(kLengthAC, "D01R10D04L11R03", Trail::KeepSource);
  }
}

void InsertLengths(const Problem& problem) {
  Explain(Text("Let's insert the lengths of the ", BothSides(problem.function),
               " into the formula for ", ShortName(problem), "."));
  CarryToNumerator(problem.triangle.SideOf(problem.function.numerator));
  ContinueScreen();
  CarryToDenominator(problem.triangle.SideOf(problem.function.denominator));
  ContinueScreen();
}

void Divide(const Problem& problem) {
  // Blanks slide in from both ends to shorten the bar.
  Anim({.row = 16, .col = 28}, Left, 5);
  Anim({.row = 15, .col = 21, .width = 2, .height = 3}, Left, 2);
  Anim({.row = 16, .col = 17}, Right, 1);
  PrintAt({16, 23}, EqualsOrApproximately(problem.IsRounded()));
  ContinueScreen();
  PrintAt({16, 25}, ValueText(problem));
  ContinueScreen();
}

void StateAnswer(const Problem& problem) {
  const std::string answer = Text(
      ShortName(problem), " ", EqualsOrApproximately(problem.IsRounded()), " ", ValueText(problem));
  Narrate("This is our final answer:");
  wbLocate(2.5, (38 - Len(answer)) / 2.0);
  wbWordWrap(Text(R"(\r)", answer, R"(\z)"));
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 38, .height = 5});
  RecallDefinition(problem);
  InsertLengths(problem);
  Divide(problem);
  StateAnswer(problem);
}

}  // namespace

ScriptedLesson RightTrianglesILesson() {
  return Scripted<Problem>({.title = "Right Triangles I",
                            .concepts = {Introduction},
                            .generate = GenerateSideRatioProblem,
                            .buildChoices = BuildSideRatioChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // csc A of a 6-8-10 triangle and of a 12-16-20 one.
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              const RightTriangle& s = a.triangle;
                              const RightTriangle& t = b.triangle;
                              return a.function == b.function && s.angle == t.angle &&
                                     s.bc * t.ab == t.bc * s.ab && s.ac * t.ab == t.ac * s.ab;
                            }});
}

}  // namespace trig
