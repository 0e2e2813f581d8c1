#include "figures/graph_units.h"
#include "lessons/frame/script.h"
#include "lessons/identities/trig_equations_problem.h"
#include "panels/notes.h"

namespace trig {
namespace {

using enum Direction;
using Linear = TrigEquation::Linear;

void WhatTrigEquationsAre() {
  TeachAt(3, R"(In this lesson we will learn how to solve \ctrigonometric equations\z.)");
  TeachNext(
      "Trigonometric equations are similar to algebraic equations, except that we will see often "
      R"(variables such as sin(x) or cos(\129\) instead of ~x~ and ~y~.)");
  TeachNext(kOnToExamples);
}

// Equations as text

// "2sin x", "sin x"
std::string Term(int coefficient, std::string_view function, std::string_view power = " ") {
  return Text(coefficient == 1 ? "" : NumToStr(coefficient), function, power, "x");
}

// "+ 3", "- 3"
std::string Addend(int number) { return Text(number < 0 ? "- " : "+ ", std::abs(number)); }

std::string ConstantTerm(int constant) { return constant == 0 ? "" : " " + Addend(constant); }

std::string LeftSide(const Linear& linear, std::string_view function) {
  return Term(linear.coefficient, function) + ConstantTerm(linear.constant);
}

std::string LinearText(const Linear& linear, std::string_view function) {
  return Text(LeftSide(linear, function), " = ", linear.rightSide);
}

std::string QuadraticText(const TrigEquation::Quadratic& quadratic, std::string_view function) {
  const auto [squared, linear, constant] = quadratic;
  const std::string middle =
      linear == 0 ? "" : Text(linear < 0 ? " - " : " + ", Term(std::abs(linear), function));
  return Text(Term(squared, function, "^2^"), middle, ConstantTerm(constant), " = 0");
}

std::string AnswerLine(const TrigEquation& equation) {
  const std::string solutions = equation.Solutions();
  return Text("x = ", solutions.empty() ? kNoSolution : solutions);
}

// Problems

constexpr int kLinearCol = 10;
constexpr int kQuadraticCol = 5;

void StateTrigEquation(const TrigEquation& equation) {
  PrintAt({5, 1}, Text("Find x where 0 ", Sign::LessOrEqual, " x < 2", Sign::Pi, " and"));
  MarkupAt({7, equation.second ? kQuadraticCol : kLinearCol},
           equation.second ? QuadraticText(equation.Expanded(), equation.FunctionName())
                           : LinearText(equation.first, equation.FunctionName()));
  lblNotesPrepare(2, {5, 31}, "  NOTE: x is \r\n   in radians",
                  {.font = {.face = Typeface::Arial, .size = 14, .bold = true}});
  lblNotesShow(2);
}

void PoseProblem(const TrigEquation& equation, const Choices& choices) {
  StateTrigEquation(equation);
  picAnswerSetParameters({.kind = AnswerLayoutKind::OneColumn,
                          .firstRow = 13,
                          .col1 = 2,
                          .width = 38,
                          .height = 45,
                          .gap = 15,
                          .yOffset = -4});
  picAnswerShowChoices(choices);
}

// Solving a linear equation

// A linear equation that stands in the window, to be solved where it is.
struct Workpiece {
  TrigEquation equation;
  int row;
  int col;
  int speed;

  std::string_view FunctionName() const { return equation.FunctionName(); }
  int EqualsCol() const { return col + Len(LeftSide(equation.first, FunctionName())) + 1; }
  void Print() const { PrintAt({row, col}, LinearText(equation.first, FunctionName())); }
  void Move(CellBlock block, Direction direction, int distance) const {
    Anim(block, direction, distance, Trail::Erase, speed);
  }
};

void RemoveConstant(Workpiece& work) {
  Linear& linear = work.equation.first;
  const std::string addend = Addend(-linear.constant);
  const int row = work.row;
  const int width = Len(addend);
  const int equalsCol = work.EqualsCol();
  const int leftCol = equalsCol - width - 1;
  const int rightCol = equalsCol + 1;

  Explain(Text("We can first add ", -linear.constant, " to both sides."));
  for (const int col : {leftCol, rightCol}) PrintAt({row + 1, col}, addend);
  ContinueScreen();
  linear.rightSide -= std::exchange(linear.constant, 0);

  Bracket({row + 2, leftCol}, width);
  PrintAt({row + 3, leftCol}, Addend(0));
  ContinueScreen();
  work.Move({.row = row + 3, .col = leftCol, .width = width}, Up, 3);

  const std::string sum = Text(" ", linear.rightSide);
  const int sumWidth = std::max(width, Len(sum));
  Bracket({row + 2, rightCol}, width);
  PrintAt({row + 3, rightCol}, sum);
  ContinueScreen();
  work.Move({.row = row + 3, .col = rightCol, .width = sumWidth}, Up, 3);
  work.Move({.row = row, .col = equalsCol, .width = sumWidth + 1}, Left, equalsCol - leftCol);
  ContinueScreen();
}

void DrawDivisionBar(int row, int col, int width) {
  const int left = 7 * (col - 1);
  const double top = 8 * (row - 1) + 3.5;
  for (const double y : {top, top + 0.3}) GraphLine({left, y}, {left + 7 * width - 1, y});
}

void DivideByCoefficient(const Workpiece& work) {
  const Linear& linear = work.equation.first;
  const int row = work.row;
  const int rightCol = work.EqualsCol() + 2;
  const int width = Len(NumToStr(linear.rightSide));

  Explain(Text("Now we can divide by ", linear.coefficient, " to isolate ", work.FunctionName(),
               " x."));
  // The coefficient is one digit. It goes under the last digit of the right side.
  work.Move({.row = row, .col = work.col}, Down, 2);
  work.Move({.row = row + 2, .col = work.col}, Right, rightCol + width - 1 - work.col);
  work.Move({.row = row, .col = rightCol, .width = width, .height = 3}, Up, 1);
  DrawDivisionBar(row, rightCol, width);
  ContinueScreen();

  Bracket({row + 2, rightCol}, 3);
  PrintAt({row + 4, rightCol}, NumToStr(linear.Value()));
  ContinueScreen();
  work.Move({.row = row + 3, .col = rightCol, .width = 6, .height = 2}, Up, 4);
}

constexpr int kRowsToAnswer = 3;

void SolveLinearFactor(Workpiece work) {
  const Linear& linear = work.equation.first;
  work.Print();
  if (linear.constant != 0) {
    RemoveConstant(work);
    work.Print();
  }
  if (linear.coefficient != 1) DivideByCoefficient(work);

  Explain(Text("Now, let's find the values of x where ", work.FunctionName(),
               " x = ", linear.Value(), "."));
  PrintAt({work.row + kRowsToAnswer, work.col}, AnswerLine(work.equation));
  ContinueScreen();
}

// Worked examples

void RecallAlgebra() {
  Explain("We can use the same techniques we have used in algebra to solve the equation.");
}

void SolveLinearEquation(const TrigEquation& equation) {
  const Workpiece work{.equation = equation, .row = 9, .col = kLinearCol, .speed = 0};
  Anim({.row = 7, .col = 1, .width = 39}, Down, 2, Trail::KeepSource, work.speed);
  RecallAlgebra();
  SolveLinearFactor(work);

  Narrate("We have our final answer.");
  const int row = work.row + kRowsToAnswer;
  DrawFrame({row - 0.75, work.col - 1}, {row + 0.9, work.col + Len(AnswerLine(equation)) + 1});
  ContinueScreen();
}

constexpr int kFactoredRow = 9;

// Copies the factor that begins in `fromCol` down to an equation of its own in `toCol`.
Workpiece SetFactorToZero(const TrigEquation& factor, int fromCol, int toCol) {
  const Workpiece work{.equation = factor, .row = kFactoredRow + 2, .col = toCol, .speed = 100};
  const int width = Len(LeftSide(factor.first, factor.FunctionName()));
  Anim({.row = kFactoredRow, .col = fromCol, .width = width}, Down, 2, Trail::KeepSource,
       work.speed);
  MoveBlock({.row = work.row, .col = fromCol, .width = width}, Right, toCol - fromCol, Trail::Erase,
            work.speed);
  PrintAt({work.row, toCol + width}, " = 0");
  ContinueScreen();
  return work;
}

void CombineSolutions(const TrigEquation& equation) {
  Explain("Combining the solutions from both equations, we get our final answer.");
  const std::string answer = AnswerLine(equation);
  const int col = Int(20 - Len(answer) / 2.0);
  PrintAt({17, col}, answer);
  DrawFrame({16.7, col - 1}, {17.6, col + Len(answer)});
  ContinueScreen();
}

void SolveByFactoring(const TrigEquation& equation) {
  const std::string firstFactor = LeftSide(equation.first, equation.FunctionName());
  const std::string secondFactor = LeftSide(*equation.second, equation.FunctionName());
  Explain("Let's factor the quadratic expression on the left side of the equation above.");
  PrintAt({kFactoredRow, kQuadraticCol}, Text("(", firstFactor, ")(", secondFactor, ") = 0"));
  ContinueScreen();

  Explain(
      "If either of the two factors is equal to zero we will have a solution.  So let's set each "
      "factor equal to zero and solve.");
  const Workpiece first =
      SetFactorToZero({equation.function, equation.first, {}}, kQuadraticCol + 1, 2);
  const Workpiece second = SetFactorToZero({equation.function, *equation.second, {}},
                                           kQuadraticCol + Len(firstFactor) + 3, 20);

  Explain("Let's solve for x in the first equation.");
  RecallAlgebra();
  SolveLinearFactor(first);
  Explain("Now let's solve for x in the second equation.");
  SolveLinearFactor(second);
  CombineSolutions(equation);
}

void WorkExample(const TrigEquation& equation) {
  StateTrigEquation(equation);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 38, .height = 5});
  Explain(Text("To solve for x in the equation above, we must first solve for ",
               equation.FunctionName(), " x."));
  equation.second ? SolveByFactoring(equation) : SolveLinearEquation(equation);
}

}  // namespace

ScriptedLesson TrigonometricEquationsLesson() {
  return Scripted<TrigEquation>({.title = "Trigonometric Equations",
                                 .concepts = {WhatTrigEquationsAre},
                                 .generate = GenerateTrigEquation,
                                 .buildChoices = BuildSolutionChoices,
                                 .poseProblem = PoseProblem,
                                 .workExample = WorkExample,
                                 // cot x - 2 = -3 and cot x - 4 = -5.
                                 .sameQuestion = [](const TrigEquation& a, const TrigEquation& b) {
                                   return a.function == b.function &&
                                          a.Solutions() == b.Solutions();
                                 }});
}

}  // namespace trig
