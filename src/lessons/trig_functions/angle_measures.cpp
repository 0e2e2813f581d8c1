#include "lessons/frame/script.h"
#include "lessons/trig_functions/angle_measures_problem.h"
#include "panels/graph_panels.h"

namespace trig {
namespace {

using enum Direction;
using Problem = AngleMeasureProblem;
using Term = QuotientFunction::Term;

constexpr FractionStyle kSnug{.gap = 0.35};

std::string Name(Term term) { return term == Term::Sine ? "sin" : "cos"; }

std::string OfTheta(Term term) {
  return term == Term::One ? "1" : Text(Name(term), " ", Sign::Theta);
}

std::string LeftSide(const QuotientFunction& function) {
  return Text(function.name, " ", Sign::Theta, " = ");
}

// The definition panels

int PanelOf(const QuotientFunction& function) {
  return 1 + std::ranges::find(kQuotientFunctions, function) - kQuotientFunctions.begin();
}

void DrawDefinitionPanel(const QuotientFunction& function, Color back, Color fore) {
  constexpr Cell kPlaces[] = {{19.5, 2.5}, {19.5, 22}, {22.45, 2.5}, {22.45, 22}};
  const int index = PanelOf(function);
  const auto [row, col] = kPlaces[index - 1];
  PictureBox& panel =
      picGraph2DPrepare(index, {.row = row, .col = col, .width = 15.5, .height = 2.6});
  picGraph2DRestorePelkoFont(index);
  panel.SetBackColor(back);
  panel.foreColor = fore;
  picGraph2DLocate(index, 1.7, 2);
  picGraph2DqvPrints(index, LeftSide(function));
  picGraph2DqvPrintFraction(index, OfTheta(function.numerator), OfTheta(function.denominator),
                            kSnug);
  picGraph2DShow(index);
}

void ShowDefinitions() {
  for (const QuotientFunction& function : kQuotientFunctions) {
    DrawDefinitionPanel(function, kWhite, kBlack);
  }
}

void HighlightDefinition(const QuotientFunction& function) {
  DrawDefinitionPanel(function, kRed, kWhite);
}

// The teaching screen

void DefineBySineAndCosine() {
  TeachAt(3,
          "In a previous lesson we defined the six basic trigonometric functions in terms of the "
          R"(three sides of a right triangle: \copposite\z, \cadjacent\z, and \chypotenuse\z.)");
  TeachNext(
      "We can also define the tangent, cotangent, secant, and cosecant functions in terms of the "
      "sine and cosine functions, as shown below.");
  ShowDefinitions();
  ContinueScreen();

  WipeAndErase(Up, 13, 10, 50);
  TeachAt(3,
          "Let's practice using these definitions to calculate the trigonometric functions for "
          "different angles.");
}

// Problems

void StateProblem(const Problem& problem) {
  Locate(4.2, 1);
  WordWrap38("Using the trigonometric functions defined below, find the following:");
  PrintAt({8, 13}, Text(problem.function.name, " ", problem.angle, " = ?"));
  ShowDefinitions();
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  picAnswerSingleBoxLayout(choices, {.at = {11.8, 1}, .width = 9, .height = 75},
                           {.at = {15.6, 13.5}, .width = 15, .height = 50});
  picAnswerPrintChoices(choices, {2, 5}, kSnug);
}

// Worked examples

// The columns of the fraction once the angle stands in it.
struct FractionPlace {
  explicit FractionPlace(int angle)
      : digits(Len(NumToStr(angle))), col(20 + digits), width(4 + digits) {}

  int digits;
  int col;
  int width;
};

void PrintDefinition(const QuotientFunction& function) {
  Explain("Let's use the appropriate definition below to find the answer.");
  HighlightDefinition(function);
  ContinueScreen();
  Locate(11, 13);
  qvPrints(LeftSide(function));
  qvPrintFraction(OfTheta(function.numerator), OfTheta(function.denominator));
  ContinueScreen();
}

// A copy of the angle goes round the fraction, and lands on the theta above or below the bar.
void CarryAngleRound(const FractionPlace& place, Direction side) {
  const int row = side == Up ? 9 : 13;
  const int across = 7 + place.digits;
  Anim({.row = 11, .col = 17, .width = place.digits}, side, 2, Trail::KeepSource);
  Anim({.row = row, .col = 17, .width = place.digits}, Right, across);
  Anim({.row = row, .col = 17 + across, .width = place.digits}, Opposite(side), 1);
}

void WidenBar(const FractionPlace& place) {
  qvDrawHorizLine(11.05, place.col, place.col + place.width - 1, 3);
}

void ReplaceTheta(const Problem& problem, const FractionPlace& place) {
  const int digits = place.digits;
  Explain(Text("Now let's replace the ", Sign::Theta, " with ", problem.angle, "."));
  Anim({.row = 10, .col = 17, .width = 25 - digits, .height = 3}, Right, digits - 1);
  Anim({.row = 8, .col = 17, .width = digits}, Down, 3, Trail::KeepSource);
  ContinueScreen();

  if (problem.function.numerator == Term::One) {
    CarryAngleRound(place, Down);
    WidenBar(place);
    Anim({.row = 10, .col = place.col + 2}, Right, (digits - 1) / 2);
  } else {
    CarryAngleRound(place, Up);
    WidenBar(place);
    CarryAngleRound(place, Down);
  }
  ContinueScreen();

  Anim({.row = 9, .col = 1, .width = 40, .height = 4}, Up, 1);
  ContinueScreen();
}

// Writes the term's value above or below the fraction, and moves it into the term's place.
void BringInValue(const Problem& problem, Term term, const FractionPlace& place, Direction side) {
  Explain(Text("From previous lessons we know the value of ", Name(term), " ", problem.angle,
               " degrees."));
  const auto [numerator, denominator] = problem.ValueOf(term);
  const std::string value = Text(numerator, "/", denominator);
  const int row = side == Up ? 7 : 13;
  Bracket({side == Up ? 8 : 12, place.col}, place.width);
  Locate(row, place.col + (place.width - RadicalExpressionWidth(value)) / 2.0);
  qvPrintRadicalExpression(value);
  ContinueScreen();

  // A root's overline reaches into the row above.
  const double headroom = side == Up || CountChar(value, '`') > 0 ? 0.4 : 0;
  Anim2({.row = row - headroom, .col = place.col, .width = place.width, .height = 1 + headroom},
        Opposite(side), 2);
  ContinueScreen();
}

void Simplify(const Problem& problem, const FractionPlace& place) {
  Explain("Now we can simplify.");
  Locate(10, place.col + place.width + 1);
  qvPrints("= ");
  const auto [numerator, denominator] = problem.Value();
  if (denominator.empty()) {
    qvPrintRadicalExpression(numerator);
  } else {
    qvPrintRadicalFraction(numerator, denominator);
  }
  ContinueScreen();
  Explain("This is our final answer.");
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 15.3, .width = 38, .height = 3.2, .backColor = kLightYellow});
  const QuotientFunction& function = problem.function;
  const FractionPlace place(problem.angle);
  PrintDefinition(function);
  ReplaceTheta(problem, place);
  BringInValue(problem, function.denominator, place, Down);
  if (function.numerator != Term::One) BringInValue(problem, function.numerator, place, Up);
  Simplify(problem, place);
}

}  // namespace

ScriptedLesson TrigFunctionsOfAngleMeasuresLesson() {
  return Scripted<Problem>({.title = "Trig Functions of Angle Measures",
                            .concepts = {DefineBySineAndCosine},
                            .generate = GenerateAngleMeasureProblem,
                            .buildChoices = BuildAngleMeasureChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
