#include "lessons/frame/script.h"
#include "lessons/identities/double_angle_problem.h"

namespace trig {
namespace {

using enum Direction;
using enum SineOrCosine;
using Problem = DoubleAngleProblem;

// Teaching screen

void TheTwoFormulas() {
  Locate(3, 1);
  WordWrap38("In this lesson we will learn the");
  WordWrap38(R"(\cDouble Angle Formulas\z.  We can use these formulas to evaluate expressions )"
             "such as these:");
  SkipLines();
  qvPrint("       sin (2A)  and  cos (2A)");
  ContinueScreen();

  DrawFrame({11.3, 6}, {16, 34});
  ShowHeading({11, 12}, "Double Angle Formulas");
  MarkupAt({13, 7}, R"( sin (2A) = 2sin A\248\cos A)");
  MarkupAt({15, 7}, " cos (2A) = cos^2^A - sin^2^A");
  ContinueScreen();

  TeachAt(19, "The examples that follow will help us learn how to use the double angle formulas.");
}

// Problems

// "sin 60 = "
std::string LeftSide(const Problem& problem) {
  return Text(ShortName(problem.function), " ", problem.Doubled(), " = ");
}

void StateDoubleAngleProblem(const Problem& problem) {
  Locate(5, 1);
  WordWrap38("Use the double angle formula to find the following:");
  PrintAt({8, 1}, LeftSide(problem) + "?");
}

void PrintChoice(int box, const Answer& answer) {
  const double row = answer.denominator.empty() ? 2.15 : answer.text.ends_with('`') ? 2.3 : 2.2;
  picAnswerPrint(box, {row, 5}, answer, kCompactFraction);
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateDoubleAngleProblem(problem);
  picAnswerSetParameters(
      {.firstRow = 13, .col1 = 3, .col2 = 23, .width = 15, .height = 90, .gap = 20});
  picAnswerChoicesLayout(choices);
  for (int box = 1; box <= choices.BoxCount(); ++box) PrintChoice(box, choices.InBox(box));
}

// Worked examples

constexpr int kWorkRow = 10;

// The columns of the work depend on how long the angle and its double are.
struct Digits {
  explicit Digits(const Problem& problem)
      : angle(Len(NumToStr(problem.angle))), doubled(Len(NumToStr(problem.Doubled()))) {}

  int angle;
  int doubled;
};

void PrintValue(const ExactValue& value) {
  const auto [text, denominator] = ExactAnswer(value);
  const std::string numerator = ExponentCharsToCarets(text);
  if (denominator.empty()) return qvPrintExponentExpression(numerator);
  qvPrintRadicalFraction(numerator, denominator, kCompactFraction);
}

// Slides part of the work row to the right.
void MakeRoom(int col, int width, int distance) {
  MoveBlock({.row = kWorkRow, .col = col, .width = width}, Right, distance);
}

// Writes a number under a bracket, and moves it up over that many columns of the work row.
void ReplaceWithNumber(int col, int bracketWidth, int number, int width) {
  Bracket({kWorkRow + 1, col}, bracketWidth);
  PrintAt({kWorkRow + 2, col}, NumToStr(number));
  ContinueScreen();
  MoveBlock({.row = kWorkRow + 2, .col = col, .width = width}, Up, 2);
  ContinueScreen();
}

// Writes a value three rows under a bracket.
void ShowValue(CellBlock bracket, int col, const ExactValue& value) {
  Bracket({bracket.row, bracket.col}, bracket.width);
  Locate(bracket.row + 3, col);
  PrintValue(value);
  ContinueScreen();
}

// Moves the value shown under a bracket on that row up into the work row.
void RaiseValue(int bracketRow, int col, int width) {
  MoveBlock({.row = bracketRow + 1, .col = col, .width = width, .height = 4}, Up,
            bracketRow + 3 - kWorkRow);
}

// Shows the value, and puts it in place of what is bracketed and of the columns just beyond, such
// as a square's raised 2.
void ReplaceWithValue(CellBlock bracket, int col, const ExactValue& value, int beyond = 0) {
  ShowValue(bracket, col, value);
  RaiseValue(bracket.row, bracket.col, bracket.width + beyond);
  ContinueScreen();
}

void IntroduceTheFormula(const Problem& problem) {
  const std::string name = ShortName(problem.function);
  const std::string wanted = Text(name, "(", problem.Doubled(), ")");
  Explain(Text("Let's see how we can find ", wanted, R"( by using the \rdouble angle formula\z.)"));
  Explain(Text("First, notice that we can rewrite ", wanted, " as ", name, "(2", Sign::Dot,
               problem.angle, ").  This allows us to find ", wanted,
               " by using the double angle formula."));

  const bool sine = problem.function == Sine;
  Narrate(Text("The double angle formula for ", sine ? "sine" : "cosine", " is shown above."));
  MarkupAt({kWorkRow, 1},
           sine ? R"(sin 2\248\x = 2\248\sin x\248\cos x)" : R"(cos 2\248\x = cos^2^x - sin^2^x)");
  ContinueScreen();
}

void SubstituteOnTheLeft(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  Explain(Text("Since ", problem.Doubled(), " is equal to 2", Sign::Dot, problem.angle,
               ", we can replace ~x~ in the formula with ", problem.angle, "."));
  MakeRoom(8, 17, d - 1);
  ReplaceWithNumber(7, a, problem.angle, a + 1);
}

void SubstituteInTheProduct(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  MakeRoom(d + 17, 24 - d - a, a - 1);
  ReplaceWithNumber(d + 16, a, problem.angle, a);
  ReplaceWithNumber(d + a + 21, a, problem.angle, a + 1);
}

void EvaluateTheProduct(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  const ExactValue sine = ExactValueOf(Sine, problem.angle);
  const ExactValue cosine = ExactValueOf(Cosine, problem.angle);
  Explain("Next, evaluate the trigonometric functions and simplify.");
  ReplaceWithValue({.row = 11, .col = d + 12, .width = a + 4}, d + 14, sine);
  ReplaceWithValue({.row = 11, .col = d + a + 17, .width = a + 4}, 2 * d + 19, cosine);

  ShowValue({.row = 13, .col = d + 10, .width = 15}, 20, problem.Value());
  RaiseValue(13, d + 10, 17);
  MoveBlock({.row = 8, .col = 20, .width = 5, .height = 6}, Left, 7);
  ContinueScreen();
}

void BoxTheAnswer(const Problem& problem) {
  Narrate("We have found the final answer.");
  Locate(14, 2);
  qvPrints(LeftSide(problem));
  PrintValue(problem.Value());
  const bool whole = problem.Value().factor.denominator == 1;
  DrawFrame({whole ? 13.5 : 12.5, 1}, {whole ? 15.2 : 15.3, 15});
  ContinueScreen();
}

// Turns the "cos²x" or "sin²x" that follows the column into "(cos x)²".
void MoveSquareOutside(int col) {
  PrintAt({kWorkRow, col}, "(");
  PrintAt({kWorkRow, col + 6}, ")");
  ContinueScreen();
  MultiAnim({.row = kWorkRow, .col = col + 4}, "U02R03D02");
  ContinueScreen();
}

void ParenthesizeTheSquares(const Problem& problem) {
  const int d = Digits(problem).doubled;
  MakeRoom(d + 9, 15, 1);
  MakeRoom(d + 16, 8, 2);
  MoveSquareOutside(d + 10);
  MakeRoom(d + 21, 7, 1);
  MoveSquareOutside(d + 21);
}

// Carries a copy of the angle from the left side to the x in that column; `rest` columns follow it.
void CopyAngleTo(int col, int digits, int rest) {
  MoveBlock({.row = kWorkRow, .col = 7, .width = digits}, Down, 3, Trail::KeepSource);
  MoveBlock({.row = kWorkRow + 3, .col = 7, .width = digits}, Right, col - 7);
  MakeRoom(col + 1, rest, digits - 1);
  MoveBlock({.row = kWorkRow + 3, .col = col, .width = digits}, Up, 3);
  ContinueScreen();
}

void SubstituteInTheSquares(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  CopyAngleTo(d + 15, a, 15);
  CopyAngleTo(d + a + 25, a, 4);
}

void EvaluateTheSquares(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  const ExactValue cosine = ExactValueOf(Cosine, problem.angle);
  const ExactValue sine = ExactValueOf(Sine, problem.angle);
  Explain("Let's evaluate each term and then square the result.");
  ReplaceWithValue({.row = 11, .col = d + 11, .width = a + 4}, d + 13, cosine);
  ReplaceWithValue({.row = 11, .col = d + a + 21, .width = a + 4}, d + a + 23, sine);
  ReplaceWithValue({.row = 12, .col = d + 10, .width = a + 6}, d + 15, cosine * cosine, 1);
  ReplaceWithValue({.row = 12, .col = d + a + 20, .width = a + 6}, d + a + 25, sine * sine, 1);
}

void SubtractTheSquares(const Problem& problem) {
  const auto [a, d] = Digits(problem);
  Explain("Finally, we must simplify.");
  ReplaceWithValue({.row = 13, .col = d + 13, .width = a + 14}, a + 22, problem.Value(), 1);
  ReplaceWithNumber(5, a + 2, problem.Doubled(), a + 3);

  PrintAt({8, d + 8}, " ");  // over the question mark
  MoveBlock({.row = 8, .col = 1, .width = 15}, Down, 2);
  MoveBlock({.row = 8, .col = a + 22, .width = 4, .height = 4}, Left, a + 10);
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateDoubleAngleProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 38, .height = 4.7});
  IntroduceTheFormula(problem);
  SubstituteOnTheLeft(problem);
  if (problem.function == Sine) {
    SubstituteInTheProduct(problem);
    EvaluateTheProduct(problem);
    BoxTheAnswer(problem);
  } else {
    ParenthesizeTheSquares(problem);
    SubstituteInTheSquares(problem);
    EvaluateTheSquares(problem);
    SubtractTheSquares(problem);
  }
}

}  // namespace

ScriptedLesson DoubleAngleFormulasLesson() {
  return Scripted<Problem>({.title = "Double Angle Formula",
                            .concepts = {TheTwoFormulas},
                            .generate = GenerateDoubleAngleProblem,
                            .buildChoices = BuildDoubleAngleChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
