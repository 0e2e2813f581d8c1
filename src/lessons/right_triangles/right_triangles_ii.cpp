#include "lessons/right_triangles/right_triangles_ii_problem.h"
#include "lessons/right_triangles/triangle_steps.h"

namespace trig {
namespace {

using enum Direction;
using Problem = OppositeLegProblem;

void Introduction() {
  TeachAt(3,
          "In this lesson we will apply our knowledge of trigonometric functions "
          "to solve problems involving right triangles.");
  TeachNext(kOnToExamples);
}

// Problems

std::string SineName(const Problem& problem) { return Text("sin ", problem.triangle.angle); }

std::string SineRelation(const Problem& problem) {
  return EqualsOrApproximately(problem.IsSineRounded());
}

void StateProblem(const Problem& problem) {
  DrawRightTriangle({11.2, 9}, {6.3, 24.7});
  PrintAt({11.7, 8}, "A");
  PrintAt({6, 26}, "B");
  PrintAt({11.7, 26}, "C");
  PrintAt({8, 14}, NumToStr(problem.triangle.ab));
  PrintAt({10, 30}, Text(SineName(problem), SineRelation(problem), problem.Sine()));
  PrintAt({4, 1}, "In the right triangle below, what is the");
  PrintAt({5, 1}, Text("length of side ", problem.LegName(),
                       problem.IsSineRounded() ? " to the nearest integer?" : "?"));
  PrintAt(problem.LegName() == 'a' ? Cell{9, 26} : Cell{12, 17}, Text(problem.LegName()));
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  ShowTriangleChoices(choices);
}

// Worked examples

constexpr int kSlowly = 125;

void ListGivenData(const Problem& problem) {
  Narrate("We are given the following data:");
  wbLocate(2.5, 1);
  wbWordWrap(Text(Sign::Bullet, " ", SineName(problem), " ", SineRelation(problem), " ",
                  GeneralNumber(problem.Sine())));
  wbWordWrap(Text(Sign::Bullet, " the length of the hypotenuse"));
  ContinueScreen();
  Explain(Text("Let's use the given data to find the length of side ", problem.LegName(), "."));
}

void RecallDefinition(const Problem& problem) {
  Narrate("We know that:");
  wbLocate(3, 11);
  wbqvPrints(SineName(problem) + " = ");
  wbqvPrintFraction("opposite", "hypotenuse", kCompactFraction);
  ContinueScreen();

  PrintAt({16, 7}, SineName(problem) + "=");
  Locate(16, 15);
  qvPrintFraction("opposite", "hypotenuse");
  ContinueScreen();
}

// From a rounded sine on, each side is only about equal to the other.
void InsertGivenData(const Problem& problem) {
  MultiAnim({.row = 10, .col = 36, .width = 5}, "D04L29D02", Trail::KeepSource);
  PrintAt({16, 12}, SineRelation(problem));
  ContinueScreen();

  // The letter and the hypotenuse each sweep their word away and stop in column 18.
  if (problem.LegName() == 'a') {
    MultiAnim({.row = 9, .col = 26, .width = 2}, "U01R02D07L13R03", Trail::KeepSource);
  } else {
    MultiAnim({.row = 12, .col = 17, .width = 2}, "D02L02D01R08L05", Trail::KeepSource);
  }
  MultiAnim({.row = 8, .col = 14, .width = 2}, "U01L11D10R20L05", Trail::KeepSource);
  Anim({.row = 16, .col = 7, .width = 7}, Right, 4);
  Anim({.row = 16, .col = 26}, Left, 6);
  ContinueScreen();
}

void MultiplyByHypotenuse(const Problem& problem) {
  const int hypotenuse = problem.triangle.ab;
  Explain(Text("Let's multiply both sides of the equation by ", hypotenuse, " and simplify."));
  PrintAt({16, 20}, Text(Sign::Dot, "(", hypotenuse, ")"));
  PrintAt({16, 6}, Text("(", hypotenuse, ")", Sign::Dot));
  ContinueScreen();

  const std::string product = NumToStr(problem.Leg());
  Bracket({17, 6}, Len(NumToStr(problem.Sine())) + 5);
  PrintAt({18, 10}, product);
  ContinueScreen();
  Anim({.row = 18, .col = 6, .width = 10}, Up, 2, Trail::Erase, kSlowly);
  Anim({.row = 16, .col = 10, .width = Len(product)}, Right, 5 - Len(product), Trail::Erase,
       kSlowly);
  ContinueScreen();
}

void CancelHypotenuse() {
  qvDrawHorizLineWithColor(17.1, 18, 19, 3, kCyan);
  qvDrawHorizLineWithColor(16.1, 22, 23, 3, kCyan);
  ContinueScreen();
  MultiAnim({.row = 15, .col = 17, .width = 10}, "D02U01", Trail::Erase, kSlowly);
  ContinueScreen();
}

// The length passes over the equals sign while the letter passes under it.
void SwapSides(int digits) {
  const int lengthCol = 15 - digits;
  Anim3({16, lengthCol, digits}, Up, {16, 18}, Down, 1, Trail::Erase, kSlowly);
  Anim3({15, lengthCol, digits}, Right, {17, 18}, Left, 18 - lengthCol, Trail::Erase, kSlowly);
  if (digits > 1) Anim({17, lengthCol}, Right, digits - 1, Trail::Erase, kSlowly);
  Anim3({15, 18, digits}, Down, {17, 14}, Up, 1, Trail::Erase, kSlowly);
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 38, .height = 5});
  ListGivenData(problem);
  RecallDefinition(problem);
  InsertGivenData(problem);
  MultiplyByHypotenuse(problem);
  CancelHypotenuse();
  const int digits = Len(NumToStr(problem.Leg()));
  SwapSides(digits);

  Narrate("This is our final answer:");
  DrawFrame({15.25, 13}, {16.9, 18 + digits});
  ContinueScreen();
}

}  // namespace

ScriptedLesson RightTrianglesIILesson() {
  return Scripted<Problem>({.title = "Right Triangles II",
                            .concepts = {Introduction},
                            .generate = GenerateOppositeLegProblem,
                            .buildChoices = BuildOppositeLegChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
