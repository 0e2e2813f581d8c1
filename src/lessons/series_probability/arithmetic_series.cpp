#include <algorithm>

#include "lessons/series_probability/arithmetic_series_problem.h"
#include "lessons/series_probability/sequence_steps.h"

namespace trig {
namespace {

using Problem = ArithmeticSeriesProblem;
using enum Problem::Kind;

constexpr int kSpeed = 100;

// The worked example's formula, and the columns in which its symbols end.
constexpr int kFormulaRow = 16;
constexpr int kSumEnd = 11;
constexpr int kCountEnd = 17;
constexpr int kFirstEnd = 22;
constexpr int kLastEnd = 28;

void DefineSeries() {
  Locate(3, 1);
  WordWrap38("In the previous lesson we learned about arithmetic progressions like the one below:");
  AddUpTerms("          4 + 7 + 10 + 13 + 16");
  TeachAt(12, R"(The sum of the terms in an arithmetic progression )"
              R"(is called an \cARITHMETIC SERIES\z.)");
}

void GiveSumFormula() {
  SetExtraLineSpacing(kRoomForSubscripts);
  Locate(3, 1);
  WordWrap38(
      "The formula for the sum (S`n`) of the first n terms of an arithmetic series with first "
      "term a`1` and nth term a`n` is:");
  SkipLines(3);
  WordWraps("            S`n` = ");
  qvPrintFraction("n", "2", kCompactFraction);
  WordWrap(" (a`1` + a`n`)");
  ContinueScreen();
  SetExtraLineSpacing(0);
  TeachNext("Now let's look at some examples involving arithmetic series.", 2);
}

std::string Question(const Problem& problem) {
  const int n = problem.count;
  if (problem.kind == LastFromSum) {
    return Text("Find term ", n, " of an arithmetic series in which the first term is ",
                problem.first, " and the sum of the first ", n, " terms is ", problem.Sum(), ".");
  }
  return Text("Find the sum of the first ", n,
              " terms of an arithmetic series where the first term is ", problem.first,
              problem.kind == SumFromLast
                  ? Text(" and term ", n, " is ", problem.Last())
                  : Text(", and the common difference is ", problem.difference),
              ".");
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  Locate(5, 1);
  WordWrap38(Question(problem));
  ShowSequenceChoices(choices, 60);
}

void WriteFormula() {
  AnnounceSumFormula("an arithmetic series");
  Locate(kFormulaRow, 10);
  WordWraps("S`n` = ");
  qvPrintFraction("n", "2", {.minWidth = 3});
  WordWrap(" ( a`1` +  a`n` )");
  ContinueScreen();
}

// A letter and its subscript take two columns, and even one digit must cover both.
int CoveringWidth(int value) { return std::max(Len(Text(value)), 2); }

// Writes the value on the work line, and drops a copy `width` columns wide into the formula.
void Substitute(std::string_view caption, int value, Cell end, int width) {
  const int endCol = Int(end.col);
  SlidingCopy copy(WriteGivenValue(caption, value), kSpeed);
  copy.ToRow(11).ToEndAtCol(endCol).Spanning(endCol + 1 - width, endCol).ToRow(Int(end.row));
  ContinueScreen();
}

// The work line is still empty for the first value; each later one wipes the one before.
void SubstituteGivenValues(const Problem& problem) {
  ExplainFirstTermSubstitution(problem.first);
  Substitute("a`1`= ", problem.first, {kFormulaRow, kFirstEnd}, 3);
  if (problem.kind == SumFromLast) {
    ExplainSubstitution("the last term a" + WiperSubscript('n'), problem.Last());
    ClearWorkLine();
    Substitute("a`n`= ", problem.Last(), {kFormulaRow, kLastEnd}, 3);
  }
  ExplainSubstitution("the value of n", problem.count);
  ClearWorkLine();
  Substitute("n = ", problem.count, {kFormulaRow - 1, kCountEnd}, Len(Text(problem.count)));
  if (problem.kind == LastFromSum) {
    ExplainSubstitution("the sum", problem.Sum());
    ClearWorkLine();
    Substitute("S`n`= ", problem.Sum(), {kFormulaRow, kSumEnd}, CoveringWidth(problem.Sum()));
  }
}

void WorkOutLastTerm(const Problem& problem) {
  wbSetExtraLineSpacing(4);
  Explain("Since we know the first term and the common difference, we can find a" +
          WiperSubscript('n') + " using the formula learned in the last lesson.");
  wbSetExtraLineSpacing(0);

  ClearWorkLine();
  MarkupAt({10, 5}, " a`n` = a`1` + (n-1)d");
  ContinueScreen();
  PrintAt({11.6, 5},
          Text("    = ", problem.first, " + ", problem.count - 1, Sign::Dot, problem.difference));
  ContinueScreen();
  PrintAt({13.2, 5}, Text("    = ", problem.Last()));
  ContinueScreen();
}

void SubstituteWorkedOutTerm(int last) {
  const int length = Len(Text(last));
  const int width = CoveringWidth(last);
  Anim2({.row = 13.2, .col = 11, .width = length}, Direction::Right, kLastEnd + 1 - length - 11,
        Trail::KeepSource);
  Anim2({.row = 13.2, .col = kLastEnd + 1 - width, .width = width}, Direction::Down, 2.8f);
  PrintAt({kFormulaRow + 1, 26}, Spaces(10));  // the foot of the subscript
  ContinueScreen();
  MoveBlock({.row = 9, .col = 1, .width = 40}, Direction::Down, 5, Trail::Erase, kSpeed);
}

void StateResult(std::string_view leadIn, char symbol, int value) {
  Narrate(leadIn);
  wbLocate(3, 4);
  wbWordWrap(Text(R"(\r)", symbol, WiperSubscript('n'), " = ", value, R"(\z)"));
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  TeachAt(5, Question(problem));
  WriteFormula();
  SubstituteGivenValues(problem);
  if (problem.kind == SumFromDifference) {
    WorkOutLastTerm(problem);
    SubstituteWorkedOutTerm(problem.Last());
  }
  if (problem.kind == LastFromSum) {
    StateResult("Solving the equation for a" + WiperSubscript('n') + ", we find:", 'a',
                problem.Last());
  } else {
    StateResult("Solving for the sum, we find:", 'S', problem.Sum());
  }
}

}  // namespace

ScriptedLesson ArithmeticSeriesLesson() {
  return Scripted<Problem>({.title = "Arithmetic Series",
                            .concepts = {DefineSeries, GiveSumFormula},
                            .generate = GenerateArithmeticSeriesProblem,
                            .buildChoices = BuildArithmeticSeriesChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
