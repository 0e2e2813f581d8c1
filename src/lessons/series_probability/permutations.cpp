#include "lessons/frame/script.h"
#include "lessons/series_probability/permutations_problem.h"
#include "lessons/series_probability/product_text.h"

namespace trig {
namespace {

using Problem = PermutationProblem;

void DefinePermutation() {
  TeachAt(3, R"(A \cPERMUTATION\z is an arrangement of things.)");
  TeachNext(
      "In this lesson we will learn how to calculate the number of permutations or orderings that "
      "are possible when things are lined up or placed side by side.");

  SkipLines();
  WordWrap38(
      "In general, the number of possible ways to arrange n items in a line is the following:");
  SkipLines(1.5);
  WordWrap(R"(       n\248\(n-1)\248\(n-2)\248\ ... \248\2\248\1)");
  ContinueScreen();

  SkipLines();
  WordWrap("This expression can also be written");
  WordWrap(R"(as \cn!\z.)");
  ContinueScreen();

  TeachNext("Now let's look at some examples involving permutations.", 1.5);
}

// "5 books"
std::string Objects(const Problem& problem, int count) {
  return Text(count, problem.wording == Problem::Wording::Books ? " books" : " children");
}

void StateProblem(const Problem& problem) {
  const std::string objects = Objects(problem, problem.count);
  Locate(4.5, 1);
  WordWrap38("In how many ways can " + (problem.wording == Problem::Wording::Books
                                            ? "we line up " + objects + " on a bookshelf?"
                                            : objects + " stand in a line?"));
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  picAnswerSetParameters(
      {.firstRow = 13, .col1 = 2, .col2 = 22, .width = 18, .height = 60, .gap = 20});
  picAnswerShowChoices(choices);
}

void CountChoicesForEachPosition(const Problem& problem) {
  const int n = problem.count;
  Explain(Text("Notice that any of the ", Objects(problem, n),
               " can occupy the first position.  And any of the remaining ",
               Objects(problem, n - 1), " can occupy the second position."));
  Explain(
      Text("We can find the total number of arrangements by multiplying the number of "
           "possible choices for each of the ",
           n, " positions."));

  Narrate("We can show this product as follows:");
  wbLocate(2.5, (37 - 2 * n) / 2.0);
  wbWordWrap(Text(R"(\r)", ProductText(n, 1), R"(\z)"));
  wbLocate(4, 1);
  wbWordWrap(Text("which we can also express as ", kLineBreak, R"(a factorial: \r)", n, R"(!\z)"));
  ContinueScreen();
}

void WriteOutFactorial(int n) {
  PrintAt({8, 10}, Text(n, "! = ?"));
  ContinueScreen();
  PrintAt({8, 15}, ProductText(n, 1));
  ContinueScreen();
}

// Copies the line above `row` down, and puts one product in place of its first two factors.
void MultiplyFirstTwo(int row, std::int64_t first, int second) {
  constexpr int kCol = 15;
  const int width = Len(Text(first, Sign::Dot, second));
  const std::string product = NumToStr(first * second);

  MoveBlock({.row = row - 1, .col = 13, .width = 27}, Direction::Down, 1, Trail::KeepSource);
  Bracket({row + 1, kCol}, width);
  PrintAt({row + 2, kCol}, product);
  ContinueScreen();

  MoveBlock({.row = row + 2, .col = kCol, .width = width}, Direction::Up, 2);
  MoveBlock({.row = row, .col = kCol + width, .width = 40 - (kCol + width)}, Direction::Left,
            width - Len(product));
  ContinueScreen();
}

void MultiplyOut(int n) {
  Explain("We can now evaluate this to find our answer.");
  std::int64_t product = n;
  for (int step = 1; step < n; ++step) {
    MultiplyFirstTwo(8 + step, product, n - step);
    product *= n - step;
  }
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 19, .width = 39, .height = 5.7});
  CountChoicesForEachPosition(problem);
  WriteOutFactorial(problem.count);
  MultiplyOut(problem.count);
  Explain(Text("We have finished the multiplication.  We see that there are ",
               Factorial(problem.count), " possible ways to arrange the ",
               Objects(problem, problem.count), "."));
}

}  // namespace

ScriptedLesson PermutationsLesson() {
  return Scripted<Problem>(
      {.title = "Permutations",
       .concepts = {DefinePermutation},
       .generate = GeneratePermutationProblem,
       .buildChoices = BuildPermutationChoices,
       .poseProblem = PoseProblem,
       .workExample = WorkExample,
       // Books on a shelf or children in a line.
       .sameQuestion = [](const Problem& a, const Problem& b) { return a.count == b.count; }});
}

}  // namespace trig
