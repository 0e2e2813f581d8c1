#include "lessons/frame/script.h"
#include "lessons/identities/sums_and_differences_problem.h"

namespace trig {
namespace {

using enum Direction;
using Problem = AngleSumProblem;

// Teaching screens

void WhyAFormulaHelps() {
  TeachAt(3, "In the previous lesson we learned how to simplify trigonometric expressions.");

  SkipLines();
  WordWrap38("Now let's consider the following:");
  SkipLines();
  qvPrint(Spaces(15) + "sin (A+B)");
  ContinueScreen();

  TeachNext(
      "Let's see why it would be helpful if there were a way to evaluate an expression like this.");
  TeachNext(R"(Let's say you want to find sin 75\216\.  And let's say that you know sin 30\216\ )"
            R"(and sin 45\216\.)");
  TeachNext(R"(One way to find sin 75\216\ is to re-write the expression as )"
            R"(sin (30\216\+45\216\).)");

  SkipLines();
  WordWrap38("And if there were a formula for");
  WordWrap38("sin (A+B), we could use it to find");
  Teach(R"(sin 75\216\ by finding sin (30\216\+45\216\).)");
}

void TheFourFormulas() {
  Locate(3, 1);
  WordWrap38("In fact, there are formulas for ");
  Teach("sin (A+B), sin (A-B), cos (A+B), and cos (A-B).");

  ShowHeading({7.5, 9.5}, "Sum and Difference Formulas", kWhite, kBlack, 0);
  MarkupAt({9.5, 1}, R"( sin (A+B) = sin A\248\cos B + cos A\248\sin B)");
  MarkupAt({11.5, 1}, R"( cos (A+B) = cos A\248\cos B - sin A\248\sin B)");
  MarkupAt({14.5, 1}, R"( sin (A-B) = sin A\248\cos B - cos A\248\sin B)");
  MarkupAt({16.5, 1}, R"( cos (A-B) = cos A\248\cos B + sin A\248\sin B)");
  DrawFrame({8, 1}, {18, 39});
  ContinueScreen();

  TeachAt(20,
          "The examples that follow will help us learn how to use the sum and difference "
          "formulas.");
}

// Problems

std::string Question(const Problem& problem) {
  return Text(ShortName(problem.function), " (", problem.Angle(), ")");
}

char Operator(const Problem& problem) { return problem.IsSum() ? '+' : '-'; }

std::string Formula(const Problem& problem) {
  const auto name = [&](int factor) { return ShortName(problem.FactorFunctions()[factor]); };
  const auto product = [&](int first) {
    return Text(name(first), " A", Sign::Dot, name(first + 1), " B");
  };
  return Text(ShortName(problem.function), " (A", Operator(problem), "B) = ", product(0),
              problem.AddsProducts() ? " + " : " - ", product(2));
}

void StateProblem(const Problem& problem) {
  Locate(5, 1);
  WordWrap38(Text(R"(Find \c)", Question(problem), R"(\z using the following identity:)"));
  SkipLines();
  WordWrap(Formula(problem));
}

void PrintChoice(int box, const SignedFraction& value) {
  constexpr double kRow = 2.35;
  picAnswerLocate(box, kRow, 5);
  if (value.negative) picAnswerqvPrint(box, "-");
  if (value.negative || !value.HasRadical()) picAnswerLocate(box, kRow, 6.5);
  picAnswerqvPrintRadicalFraction(box, value.numerator, NumToStr(value.denominator),
                                  kCompactFraction);
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  picAnswerSetParameters(
      {.firstRow = 14, .col1 = 3, .col2 = 23, .width = 15, .height = 90, .gap = 20});
  picAnswerChoicesLayout(choices);
  for (int box = 1; box <= choices.BoxCount(); ++box) {
    PrintChoice(box, problem.OfferedValues()[choices.order[box - 1]]);
  }
}

// Worked examples

// A run of columns.
struct Span {
  float col;
  float width;
};

// Where things stand in a line such as "sin 30·cos 45 + cos 30·sin 45".
struct Columns {
  explicit Columns(const Problem& problem)
      : digitsA(Len(NumToStr(problem.angleA))), digitsB(Len(NumToStr(problem.angleB))) {}

  Span Product(int index) const {
    const float width = digitsA + digitsB + 9;
    return {1 + index * (width + 3), width};
  }

  Span Factor(int index) const {
    const float start = Product(index / 2).col;
    return index % 2 == 0 ? Span{start, digitsA + 4.0f} : Span{start + digitsA + 5, digitsB + 4.0f};
  }

  float Operator() const { return Product(1).col - 2; }

  int digitsA;
  int digitsB;
};

void PrintValue(const SignedFraction& value) {
  if (value.negative) {
    qvPrints("-");
    LocateRight(0.5);
  }
  qvPrintRadicalFraction(value.numerator, NumToStr(value.denominator), kCompactFraction);
}

// Brackets the columns and centres their value two rows lower. Returns the value's columns.
Span EvaluateBelow(float row, Span span, const ExactValue& exact) {
  const SignedFraction value{exact.IsNegative(), exact.NumeratorText(),
                             static_cast<int>(exact.factor.denominator)};
  const float width = (value.negative ? 1.5 : 0) + (value.HasRadical() ? 2 : 1);
  const float col = span.col + (span.width - width) / 2;
  Bracket({row, span.col}, span.width);
  Locate(row + 2, col);
  PrintValue(value);
  ContinueScreen();
  return {col, width};
}

void ChooseTheAngles(const Problem& problem) {
  Explain(Text(R"(We can find \r)", Question(problem), R"(\z by using the formula for )",
               ShortName(problem.function), "(A", Operator(problem), "B), shown above."));
  Explain(
      "We can pick any values we choose for angle A and angle B.  We should pick angles for "
      "which we know the sine and cosine.");

  Narrate("Let's choose these values:");
  wbLocate(2.5, 4);
  wbqvPrint(Text("A = ", problem.angleA));
  wbLocate(3.5, 4);
  wbqvPrint(Text("B = ", problem.angleB));
  ContinueScreen();
}

void RewriteTheAngle(const Problem& problem) {
  Explain(Text("Now let's rewrite the angle, ", problem.Angle(), ", ",
               problem.IsSum() ? "as the sum of " : "as the difference of ", problem.angleA,
               " and ", problem.angleB, "."));
  PrintAt({16, 1}, Question(problem) + " = ?");
  ContinueScreen();

  const std::string pair = Text(problem.angleA, Operator(problem), problem.angleB);
  const int digits = Len(NumToStr(problem.Angle()));
  MoveBlock({.row = 16, .col = digits + 6, .width = 5}, Right, Len(pair) - digits);
  Bracket({17.2, 6}, Len(pair));
  PrintAt({18, 6}, pair);
  ContinueScreen();
  MoveBlock({.row = 18, .col = 6, .width = Len(pair)}, Up, 2);
  ContinueScreen();
}

void BringDownTheFormula() {
  MoveBlock({.row = 8, .col = 13, .width = 25}, Down, 2, Trail::KeepSource);
  MoveBlock({.row = 10, .col = 13, .width = 25}, Left, 12);
  ContinueScreen();
}

// Copies an angle from the question to row 14, and carries it along to a column.
void FetchAngle(int fromCol, int digits, int toCol) {
  MoveBlock({.row = 16, .col = fromCol, .width = digits}, Up, 2, Trail::KeepSource);
  MoveBlock({.row = 14, .col = fromCol, .width = digits}, Right, toCol - fromCol);
}

void RaiseIntoFormula(int col, int width) {
  MoveBlock({.row = 14, .col = col, .width = width}, Up, 4);
  ContinueScreen();
}

void SubstituteTheAngles(const Columns& columns) {
  const auto [a, b] = columns;
  Explain("Now, substitute the A and B values into the original formula.");

  FetchAngle(6, a, 5);
  Anim2({.row = 10, .col = 6.1, .width = 26}, Right, a - 1);
  RaiseIntoFormula(4, a + 1);

  FetchAngle(6, a, a + 18);
  Anim2({.row = 10, .col = a + 19.1, .width = 7}, Right, a - 1);
  RaiseIntoFormula(a + 17, a + 1);

  FetchAngle(a + 7, b, a + 10);
  MoveBlock({.row = 10, .col = a + 11, .width = 20}, Right, b - 1);
  RaiseIntoFormula(a + 10, b);

  FetchAngle(a + 7, b, 2 * a + b + 22);
  RaiseIntoFormula(2 * a + b + 22, b);
}

void EvaluateTheFactors(const Problem& problem, const Columns& columns) {
  Explain("Next, let's evaluate each of the terms and then simplify.");
  MoveBlock({.row = 10, .col = 1, .width = 40, .height = 7}, Down, 1);
  ContinueScreen();

  for (int index = 0; const ExactValue& factor : problem.Factors()) {
    const Span term = columns.Factor(index++);
    EvaluateBelow(12, term, factor);
    Anim2({.row = 12.8, .col = term.col, .width = term.width, .height = 3.4}, Up, 3, Trail::Erase,
          100);
    ContinueScreen();
  }
}

// Draws the two products up to their operator, so that the first starts where the operator stood.
void CloseUp(Span first, float operatorCol, Span second) {
  const auto block = [](float col, float width) {
    return CellBlock{.row = 9.8, .col = col, .width = width, .height = 3.2};
  };
  const float besideOperator = operatorCol - first.width - 1;
  Anim2(block(first.col, first.width), Right, besideOperator - first.col);
  Anim2(block(besideOperator, first.width + 2), Right, operatorCol - besideOperator);
  Anim2(block(second.col, second.width), Left, second.col - (operatorCol + first.width + 3));
  ContinueScreen();
}

void MultiplyTheFactors(const Problem& problem, const Columns& columns) {
  const Span first = EvaluateBelow(12.8, columns.Product(0), problem.Products()[0]);
  const Span second = EvaluateBelow(12.8, columns.Product(1), problem.Products()[1]);
  for (const Span pair : {columns.Product(0), columns.Product(1)}) {
    Anim2({.row = 13.6, .col = pair.col, .width = pair.width, .height = 3.2}, Up, 3.8);
    ContinueScreen();
  }
  CloseUp(first, columns.Operator(), second);

  PrintAt({17, columns.Operator()}, " ");  // over the question mark
  Anim({.row = 17, .col = 1, .width = columns.Operator() - 2}, Up, 6);
  ContinueScreen();
}

void BoxTheAnswer(const Problem& problem) {
  Explain("We can simplify the expression to find the final answer.");
  Locate(16, 2);
  qvPrints(Question(problem) + " = ");
  PrintValue(problem.OfferedValues().front());
  DrawFrame({14.5, 1}, {17.5, 22});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20.2, .width = 39, .height = 4.8});
  const Columns columns(problem);
  ChooseTheAngles(problem);
  RewriteTheAngle(problem);
  BringDownTheFormula();
  SubstituteTheAngles(columns);
  EvaluateTheFactors(problem, columns);
  MultiplyTheFactors(problem, columns);
  BoxTheAnswer(problem);
}

}  // namespace

ScriptedLesson SumsAndDifferencesLesson() {
  return Scripted<Problem>({.title = "Sums and Differences",
                            .concepts = {WhyAFormulaHelps, TheFourFormulas},
                            .generate = GenerateAngleSumProblem,
                            .buildChoices = BuildAngleSumChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // sin (210) by a sum or by a difference, and sin (435) or sin (75).
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              return a.function == b.function && a.Angle() % 360 == b.Angle() % 360;
                            }});
}

}  // namespace trig
