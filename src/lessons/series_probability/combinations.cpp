#include "lessons/frame/script.h"
#include "lessons/series_probability/combinations_problem.h"
#include "lessons/series_probability/product_text.h"
#include "lessons/series_probability/question_card.h"

namespace trig {
namespace {

using Problem = CombinationProblem;

constexpr std::string_view kFormulaHead = "`n`C`r` = ";

void IntroduceFormula() {
  TeachAt(3, "In how many ways can you select 3 people from a group of 8?");
  TeachNext(R"(This is a problem in \ccombinations\z, and in this lesson we will learn to solve )"
            "these kinds of problems.");

  SkipLines();
  WordWrap38(
      "Here is the notation we use to represent the number of ways we can select ~r~ items from a "
      "group of ~n~ items:");
  TeachNext(Spaces(16) + R"(\c`n`C`r`\z)", 0.5);

  SkipLines(1.5);
  WordWrap38("And here is the formula that allows us to calculate the number:");
  SkipLines(1.5);
  SetColor(kCyan);
  WordWraps(Text(Spaces(10), kFormulaHead));
  qvPrintFraction("n!", "(n-r)!r!", kCompactFraction);
  SetColor(kWhite);
  ContinueScreen();

  TeachNext("Let's look at some examples.", 3);
}

void StateProblem(const Problem& problem) {
  StateWordProblem(Text("A restaurant offers ", problem.offered, " different toppings for their ",
                        problem.dish == Problem::Dish::Pizzas ? "pizzas" : "burgers",
                        ".  If you select ", problem.selected,
                        " toppings, how many different combinations of toppings can you have?"),
                   2, 8.2);
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  picAnswerSetParameters(
      {.firstRow = 15, .col1 = 2, .col2 = 22, .width = 15, .height = 60, .gap = 20});
  picAnswerShowChoices(choices);
}

// The worked example. Every number that moves has one digit.

constexpr int kNumeratorRow = 11;
constexpr int kBarRow = 12;
constexpr int kDenominatorRow = 13;
constexpr int kFractionCol = 15;

// The columns of the two subscripts of the C.
constexpr int kNCol = 9;
constexpr int kRCol = 11;

// Digits travel to the denominator along this row.
constexpr int kLaneRow = 15;
// Factorials are expanded on this row and the next, as "3! = 1·2·3".
constexpr int kWorkRow = 16;

int ExpansionWidth(int n) { return Len(ProductText(1, n)); }

void ShowFormula() {
  OpenWiperBox({.row = 20, .width = 38, .height = 5.1});
  Narrate("We can solve this problem using the general formula for combinations, shown above.");
  Locate(kBarRow, 1);
  WordWraps(Text(Spaces(8), kFormulaHead));
  qvPrintFraction("    n!   ", Text("(n-r)!", Sign::Dot, "r!"));
  ContinueScreen();
}

// Copies a value from its line "n = 7" to the notation.
void MakeSubscript(int value, int fromRow, int col) {
  constexpr int kValueCol = 5;
  MoveBlock({.row = fromRow, .col = kValueCol}, Direction::Right, col - kValueCol,
            Trail::KeepSource);
  MoveBlock({.row = fromRow, .col = col}, Direction::Up, fromRow - (kBarRow + 1));
  PrintAt({kBarRow + 1, col}, " ");
  MarkupAt({kBarRow, col}, Text('`', value, '`'));
  ContinueScreen();
}

void IdentifyNAndR(int n, int r) {
  Explain("First we have to identify what ~n~ and ~r~ are.");
  Narrate("~n~ is the number of available toppings.");
  wbLocate(3.5, 1);
  wbWordWrap("~r~ is the number of toppings you can select.");
  ContinueScreen();

  PrintAt({17, 1}, Text("n = ", n));
  PrintAt({18, 1}, Text("r = ", r));
  ContinueScreen();
  MakeSubscript(n, 17, kNCol);
  MakeSubscript(r, 18, kRCol);
}

// Takes a subscript down to the lane, where it grows to full size, and along to `toCol`. A copy
// goes up into the denominator; the digit itself waits in the lane.
void SubstituteInParentheses(int value, int fromCol, int toCol) {
  Anim2({.row = kBarRow + 0.6, .col = fromCol}, Direction::Down, 3, Trail::KeepSource);
  PrintAt({kLaneRow + 1, fromCol}, " ");
  PrintAt({kLaneRow, fromCol}, NumToStr(value));
  MoveBlock({.row = kLaneRow, .col = fromCol}, Direction::Right, toCol - fromCol);
  MoveBlock({.row = kLaneRow, .col = toCol}, Direction::Up, 2, Trail::KeepSource);
}

void SubstituteInFraction(int n, int r) {
  SubstituteInParentheses(n, kNCol, 16);
  MultiAnim({.row = kLaneRow, .col = 16}, "R09U05L06D01");
  ContinueScreen();

  SubstituteInParentheses(r, kRCol, 18);
  MultiAnim({.row = kLaneRow, .col = 18}, "R04U02");
  ContinueScreen();
}

void Subtract(int difference) {
  constexpr int kWidth = 5;  // of "(n-r)"
  Bracket({kDenominatorRow + 1, kFractionCol}, kWidth);
  PrintAt({kLaneRow, kFractionCol + 2}, NumToStr(difference));
  ContinueScreen();

  MoveBlock({.row = kLaneRow, .col = kFractionCol, .width = kWidth}, Direction::Up, 2);
  MoveBlock({.row = kDenominatorRow, .col = kFractionCol + kWidth, .width = 5}, Direction::Left, 2);
  ContinueScreen();
}

// Copies a factorial of the fraction along the path, which ends in column 10 of the work row.
void SetOutFactorial(Cell factorial, std::string_view path, int workRow) {
  MultiAnim({.row = factorial.row, .col = factorial.col, .width = 2}, path, Trail::KeepSource);
  PrintAt({workRow, 13}, "=");
}

void ExpandFactorial(int n, int workRow) {
  PrintAt({workRow, kFractionCol}, ProductText(1, n));
  ContinueScreen();
}

void ClearWorkRow(int workRow) { PrintAt({workRow, 10}, Spaces(20)); }

void ExpandNumerator(int n) {
  Explain("Now we have to expand the numerator of the expression.");
  SetOutFactorial({kNumeratorRow, 19}, "U01R07D06L16", kWorkRow);
  ContinueScreen();
  ExpandFactorial(n, kWorkRow);

  MultiAnim({.row = kWorkRow, .col = kFractionCol, .width = 15}, "R10U05L10");
  ClearWorkRow(kWorkRow);
  qvDrawHorizLine(kBarRow + 0.05, 22, kFractionCol + ExpansionWidth(n) - 1, 3);
  ContinueScreen();
}

void ExpandDenominator(int difference, int r) {
  Explain("Now we have to expand the denominator of the expression.");
  SetOutFactorial({kDenominatorRow, 17}, "D03L07", kWorkRow);
  SetOutFactorial({kDenominatorRow, 20}, "D04L10", kWorkRow + 1);
  ContinueScreen();
  ExpandFactorial(difference, kWorkRow);
  ExpandFactorial(r, kWorkRow + 1);

  const int firstWidth = ExpansionWidth(difference);
  PrintAt({kDenominatorRow, kFractionCol + 1}, Spaces(11));
  MoveBlock({.row = kWorkRow, .col = kFractionCol, .width = firstWidth}, Direction::Up, 3,
            Trail::KeepSource);
  ClearWorkRow(kWorkRow);
  ContinueScreen();

  CellBlock second{.row = kWorkRow + 1, .col = kFractionCol, .width = ExpansionWidth(r)};
  MoveBlock(second, Direction::Right, firstWidth + 1);
  second.col = kFractionCol + firstWidth + 1;
  MoveBlock(second, Direction::Up, 4);
  PrintAt({kDenominatorRow, kFractionCol + firstWidth}, Text(Sign::Dot));
  ClearWorkRow(kWorkRow + 1);
  ContinueScreen();
}

void CancelCommonFactors(int difference) {
  Explain("We can cancel the common terms in the numerator and denominator.");
  const int width = ExpansionWidth(difference);
  for (const int row : {kNumeratorRow, kDenominatorRow}) {
    qvDrawHorizLineWithColor(row, kFractionCol, kFractionCol + width - 1, 3, kCyan);
  }
  ContinueScreen();

  MoveBlock({.row = kNumeratorRow - 1, .col = kFractionCol + width + 1, .width = 10, .height = 4},
            Direction::Left, width + 1);
  ContinueScreen();
}

void BoxAnswer(int n, int r) {
  Explain("We can simplify the expression to find the final answer.");
  const std::string answer = NumToStr(CombinationCount(n, r));
  const int equalsCol = kFractionCol + ExpansionWidth(r) + 1;
  PrintAt({kBarRow, equalsCol}, "=");
  PrintAt({kBarRow, equalsCol + 3}, answer);
  DrawFrame({kBarRow - 0.4, equalsCol + 2}, {kBarRow + 0.5, equalsCol + 3 + Len(answer)});
  ContinueScreen();
  Explain("The number of different combinations of toppings possible is " + answer + ".");
}

void WorkExample(const Problem& problem) {
  const int n = problem.offered;
  const int r = problem.selected;
  StateProblem(problem);
  ContinueScreen();

  ShowFormula();
  IdentifyNAndR(n, r);
  SubstituteInFraction(n, r);
  Subtract(n - r);
  ExpandNumerator(n);
  ExpandDenominator(n - r, r);
  CancelCommonFactors(n - r);
  BoxAnswer(n, r);
}

}  // namespace

ScriptedLesson CombinationsLesson() {
  return Scripted<Problem>({.title = "Combinations",
                            .concepts = {IntroduceFormula},
                            .generate = GenerateCombinationProblem,
                            .buildChoices = BuildCombinationChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // Toppings for pizzas or for burgers.
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              return a.offered == b.offered && a.selected == b.selected;
                            }});
}

}  // namespace trig
