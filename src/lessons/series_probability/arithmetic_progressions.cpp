#include "lessons/series_probability/arithmetic_progressions_problem.h"
#include "lessons/series_probability/sequence_steps.h"

namespace trig {
namespace {

using Problem = ArithmeticProgression;

// The worked example finds each wanted term on a line of its own.
constexpr int kWantedTerms[] = {5, 6, 7};
constexpr int RowOf(int n) { return 10 + 3 * (n - 5); }

std::string TermFormula(const auto& n) { return Text("a`", n, "` = a`1` + (", n, "-1)d"); }

void DefineProgression() {
  Locate(3, 1);
  WordWrap38("Look at the sequence of numbers below:");
  SkipLines();
  qvPrint("       4, 7, 10, 13, 16, ...");
  ContinueScreen();
  TeachNext(R"(This is called an \cARITHMETIC PROGRESSION\z or \cARITHMETIC SEQUENCE\z.)");
  TeachNext(
      "In this sequence, each number after the first is obtained by adding a constant to the term "
      "before it.");
  TeachNext(R"(In the sequence above, the constant is 3.  We call this )"
            R"(constant the \ccommon difference\z.)");
}

void GiveNthTermFormula() {
  SetExtraLineSpacing(kRoomForSubscripts);
  TeachAt(3,
          "The nth term of an arithmetic progression, a`n`, can be calculated if we know the first "
          "term, a`1`, and the common difference, d.");
  SetExtraLineSpacing(0);
  Locate(10, 12);
  Teach(TermFormula('n'));
  TeachAt(13, "Now let's look at some examples involving arithmetic progressions.");
}

GivenTerms Given(const Problem& problem) {
  GivenTerms given{.terms = {}, .separator = ","};
  for (int n = 1; n <= 4; ++n) given.terms.push_back(problem.Term(n));
  return given;
}

void StateProblem(const Problem& problem) {
  StateProgression("Find the next three terms of", "the sequence", Given(problem));
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  ShowSequenceChoices(choices, 50);
}

// Returns where the difference stands.
CellBlock FindCommonDifference(const Problem& problem) {
  const GivenTerms given = Given(problem);
  ExamineSequence(R"(Let's examine the sequence of numbers to be sure it is an )"
                  R"(\rarithmetic progression\z.)",
                  given);
  const TermComparison subtraction{.operation = "-",
                                   .operationCol = 7,
                                   .equalsCol = 12,
                                   .result = WithRaisedMinus(problem.difference),
                                   .speed = kUsualSpeed};
  CompareFirstTerms(given, subtraction);
  CompareLaterTerms(given, subtraction, 3, 12, 18);
  CompareLaterTerms(given, subtraction, 4, 14, 22);
  const CellBlock difference = ConcludeConstant('d', subtraction.result);
  ContinueScreen();
  return difference;
}

void WriteFormulaForEachTerm() {
  Narrate(
      "Since it is an arithmetic progression, we can use the formula shown above to find the next "
      "group of terms.");
  MarkupAt({19.5, 12}, R"(\c)" + TermFormula('n') + R"(\z)");
  DrawFrame({19.3, 10}, {20.2, 30});
  ContinueScreen();
  for (const int n : kWantedTerms) MarkupAt({RowOf(n), 20}, TermFormula('n'));
  ContinueScreen();
  for (const int n : kWantedTerms) MarkupAt({RowOf(n), 20}, TermFormula(n));
  ContinueScreen();
}

void SubstituteFirstTerm(CellBlock first) {
  for (const int n : kWantedTerms) {
    const int row = RowOf(n);
    SlidingCopy copy(first, kUsualSpeed);
    copy.ToRow(9);
    if (row > 10) copy.ToCol(17).ToRow(row - 1);
    // Going a row too far wipes out the subscript, which hangs below the line.
    copy.ToCol(25).Spanning(24, 26).ToRow(row + 1).ToRow(row);
    ContinueScreen();
  }
}

void SubstituteDifference(CellBlock difference) {
  SlidingCopy copy(difference, kUsualSpeed);
  copy.ToRow(18).ToCol(37);
  copy.ToRow(RowOf(7)).Copy().ToCol(35);
  copy.ToRow(RowOf(6)).Copy().ToCol(35);
  copy.ToRow(RowOf(5)).ToCol(35);
  ContinueScreen();
}

void MultiplyOut(int difference) {
  constexpr float kDrop = 1.6f;
  const int width = Len(Text("(n-1)", difference));
  for (const int n : kWantedTerms) {
    Bracket({RowOf(n) + 1, 30}, width);
    PrintAt({RowOf(n) + kDrop, 32}, Text((n - 1) * difference));
  }
  ContinueScreen();
  for (const int n : kWantedTerms) {
    Anim2({.row = RowOf(n) + kDrop, .col = 30, .width = width}, Direction::Up, kDrop);
    ContinueScreen();
  }
  MoveBlock({.row = 10, .col = 30, .width = 5, .height = 7}, Direction::Left, 1);
}

void AddUp(const Problem& problem) {
  for (const int n : kWantedTerms) PrintAt({RowOf(n), 35}, "= " + WithRaisedMinus(problem.Term(n)));
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  const CellBlock difference = FindCommonDifference(problem);
  WriteFormulaForEachTerm();
  SubstituteFirstTerm(Given(problem).BlockOf(1));
  SubstituteDifference(difference);
  MultiplyOut(problem.difference);
  AddUp(problem);
  Explain("We have found the next three terms of the arithmetic progression.");
}

}  // namespace

ScriptedLesson ArithmeticProgressionsLesson() {
  return Scripted<Problem>({.title = "Arithmetic Progressions",
                            .concepts = {DefineProgression, GiveNthTermFormula},
                            .generate = GenerateArithmeticProgression,
                            .buildChoices = BuildArithmeticProgressionChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
