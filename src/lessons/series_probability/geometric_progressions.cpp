#include "lessons/series_probability/geometric_progressions_problem.h"
#include "lessons/series_probability/sequence_steps.h"

namespace trig {
namespace {

using Problem = GeometricProgression;

constexpr int kSpeed = 100;
constexpr std::string_view kTermFormula = "a`n` = a`1`r^n-1^";

// The worked example finds each wanted term on a line of its own.
constexpr int kWantedTerms[] = {4, 5};
constexpr int RowOf(int n) { return 10 + 5 * (n - 4); }
constexpr int kPowerCol = 28;

void DefineProgression() {
  Locate(3, 1);
  WordWrap38("Look at the sequence of numbers below:");
  SkipLines();
  qvPrint("         1, 2, 4, 8, 16, 32, ...");
  ContinueScreen();
  TeachNext(R"(This is called an \cGEOMETRIC PROGRESSION\z or \cGEOMETRIC SEQUENCE\z.)");
  TeachNext(
      "In this sequence, each number after the first is obtained by multiplying the term before it "
      "by a constant.");
  TeachNext(R"(In the sequence above, the constant is 2.  We call this )"
            R"(constant the \ccommon ratio\z.)");
}

void GiveNthTermFormula() {
  SetExtraLineSpacing(kRoomForSubscripts);
  TeachAt(3,
          "The nth term of a geometric progression, a`n`, can be calculated if we know the first "
          "term, a`1`, and the common ratio, r.");
  SetExtraLineSpacing(0);
  Locate(10, 15);
  Teach(kTermFormula);
  TeachAt(13, "Now let's look at some examples involving geometric progressions.");
}

GivenTerms Given(const Problem& problem) {
  return {.terms = {problem.Term(1), problem.Term(2), problem.Term(3)}, .separator = ", "};
}

// In two lines, so that a blank row parts the statement from the terms that the worked example
// writes out below it.
void StateProblem(const Problem& problem) {
  if (problem.Places()) {
    StateProgression("Find, to three decimal places, the", "next two terms of", Given(problem));
  } else {
    StateProgression("Find the next two terms of", "the sequence", Given(problem));
  }
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  // With three places, the terms of a progression with a whole ratio grow long.
  ShowSequenceChoices(choices, 50, problem.Places() ? ChoiceLength::Long : ChoiceLength::Usual);
}

// Without a minus or a point, the numbers need less room.
bool HasPlainDigits(const Problem& problem) { return problem.Ratio() > 1; }

// Returns where the ratio stands.
CellBlock FindCommonRatio(const Problem& problem) {
  const GivenTerms given = Given(problem);
  ExamineSequence(R"(Let's examine the sequence of numbers to be sure it is a )"
                  R"(\rgeometric progression\z.)",
                  given);
  const TermComparison division{.operation = Text(Sign::Division),
                                .operationCol = HasPlainDigits(problem) ? 7 : 9,
                                .equalsCol = HasPlainDigits(problem) ? 12 : 15,
                                .result = WithRaisedMinus(problem.Ratio()),
                                .speed = kSpeed};
  CompareFirstTerms(given, division);
  CompareLaterTerms(given, division, 3, 13, 22);
  return ConcludeConstant('r', division.result);
}

void WriteFormulaForEachTerm() {
  Narrate(
      "Since it is a geometric progression, we can use the formula shown above to find the next "
      "group of terms.");
  MarkupAt({19.5, 15}, Text(R"(\c)", kTermFormula, R"(\z)"));
  DrawFrame({19.3, 13}, {20.2, 27});
  ContinueScreen();
  for (const int n : kWantedTerms) MarkupAt({RowOf(n), 21}, "a`n` = a`1`r^(n-1)^");
  ContinueScreen();
  for (const int n : kWantedTerms) {
    MarkupAt({RowOf(n), 21}, Text("a`", n, "` = a`1`r^(", n, "-1)^"));
  }
  ContinueScreen();
}

void SubstituteFirstTerm(CellBlock first) {
  for (const int n : kWantedTerms) {
    const int row = RowOf(n);
    SlidingCopy copy(first, kSpeed);
    copy.ToRow(9);
    if (row > 10) copy.ToCol(19).ToRow(row - 1);
    // Going a row too far wipes out the subscript, which hangs below the line.
    copy.ToCol(26).Spanning(25, 27).ToRow(row + 1).ToRow(row);
    PrintAt({row, 27}, Text(Sign::Dot));
    ContinueScreen();
  }
}

void SubstituteRatio(CellBlock ratio) {
  for (const int n : kWantedTerms) {
    MoveBlock({.row = RowOf(n) - 1, .col = kPowerCol, .width = 7, .height = 2}, Direction::Right,
              ratio.width - 1, Trail::Erase, kSpeed);
  }
  SlidingCopy copy(ratio, kSpeed);
  copy.ToRow(18).ToCol(kPowerCol).Copy().ToRow(RowOf(5));
  copy.ToCol(37).ToRow(RowOf(4) + 1).ToCol(kPowerCol).ToRow(RowOf(4));
  ContinueScreen();
}

void EvaluatePowers(const Problem& problem) {
  const int powerWidth = Len(Text(WithRaisedMinus(problem.Ratio()), "(n-1)"));
  for (const int n : kWantedTerms) {
    const int row = RowOf(n);
    Bracket({row + 1, kPowerCol}, powerWidth);
    PrintAt({row + 2, kPowerCol + 2}, Text(problem.RatioToThe(n - 1)));
    ContinueScreen();
    MoveBlock({.row = row + 2, .col = kPowerCol, .width = 10}, Direction::Up, 3, Trail::Erase,
              kSpeed);
    MoveBlock({.row = row - 1, .col = kPowerCol, .width = 10}, Direction::Down, 1, Trail::Erase,
              kSpeed);
    ContinueScreen();
  }
  MoveBlock({.row = 10, .col = kPowerCol + 2, .width = 5, .height = 7}, Direction::Left, 2,
            Trail::Erase, kSpeed);
}

void MultiplyOut(const Problem& problem) {
  const int col = HasPlainDigits(problem) ? 30 + Len(Text(problem.RatioToThe(4))) : 34;
  for (const int n : kWantedTerms) {
    PrintAt({RowOf(n), col}, EqualsOrApproximately(problem.IsRounded(n)));
  }
  ContinueScreen();
  for (const int n : kWantedTerms) {
    PrintAt({RowOf(n), col + 2}, WithRaisedMinus(problem.Term(n), problem.Places()));
  }
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  const CellBlock ratio = FindCommonRatio(problem);
  WriteFormulaForEachTerm();
  SubstituteFirstTerm(Given(problem).BlockOf(1));
  SubstituteRatio(ratio);
  EvaluatePowers(problem);
  MultiplyOut(problem);
  Explain("We have found the next two terms of the geometric progression.");
}

}  // namespace

ScriptedLesson GeometricProgressionsLesson() {
  return Scripted<Problem>({.title = "Geometric Progressions",
                            .concepts = {DefineProgression, GiveNthTermFormula},
                            .generate = GenerateGeometricProgression,
                            .buildChoices = BuildGeometricProgressionChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
