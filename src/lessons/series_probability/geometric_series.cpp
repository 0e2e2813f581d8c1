#include <algorithm>

#include "lessons/series_probability/geometric_series_problem.h"
#include "lessons/series_probability/sequence_steps.h"

namespace trig {
namespace {

using Problem = GeometricSeriesProblem;

constexpr int kSpeed = 100;

// The worked example's formula.
constexpr int kFormulaRow = 16;
constexpr int kNumeratorRow = kFormulaRow - 1;
constexpr int kDenominatorRow = kFormulaRow + 1;

void DefineSeries() {
  Locate(3, 1);
  WordWrap38("In the previous lesson we learned about geometric progressions like the one below:");
  AddUpTerms("          1 + 2 + 4 + 8 + 16");
  TeachAt(12,
          R"(The sum of the terms in a geometric progression is called a \cGEOMETRIC SERIES\z.)");
}

void GiveSumFormula() {
  SetExtraLineSpacing(kRoomForSubscripts);
  Locate(3, 1);
  WordWrap38(
      "The formula for the sum (S`n`) of the first n terms of a geometric series with first "
      "term a and common ratio r is:");
  SkipLines(2);
  WordWraps("            S`n` = ");
  qvPrintFraction("a(1 - r^n^)", "1 - r", kCompactFraction);
  ContinueScreen();
  SetExtraLineSpacing(0);
  TeachNext("Now let's look at some examples involving geometric series.", 3);
}

std::string Question(const Problem& problem) {
  return Text("Find the sum of the first ", problem.count,
              " terms of a geometric series where the first term is ", problem.first,
              ", and the common ratio is ", problem.ratio, ".");
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  Locate(5, 1);
  WordWrap38(Question(problem));
  ShowSequenceChoices(choices, 60);
}

void WriteFormula() {
  AnnounceSumFormula("a geometric series");
  Locate(kFormulaRow, 10);
  WordWraps(Text("S`n` =  a`1`", Sign::Dot));
  qvPrintFraction("(1 -  r^n^) ", " 1 -  r   ");
  ContinueScreen();
}

void SubstituteFirstTerm(double first) {
  ExplainFirstTermSubstitution(first);
  SlidingCopy copy(WriteGivenValue("a`1`= ", first), kSpeed);
  copy.ToRow(11).ToEndAtCol(17).Spanning(15, 17).ToRow(kFormulaRow);
  ContinueScreen();
  ClearWorkLine();
}

void SubstituteRatio(double ratio) {
  ExplainSubstitution("the common ratio", ratio);
  SlidingCopy copy(WriteGivenValue("r = ", ratio), kSpeed);
  copy.ToRow(11).ToEndAtCol(25).Copy().Spanning(23, 25).ToRow(kNumeratorRow);
  copy.ToEndAtCol(32).ToRow(kDenominatorRow).ToCol(24);
  ContinueScreen();
  ClearWorkLine();
}

void SubstituteCount(int count) {
  constexpr int kExponentCol = 26;
  ExplainSubstitution("the value of n", count);
  SlidingCopy copy(WriteGivenValue("n = ", count), kSpeed);
  copy.ToRow(11).ToCol(kExponentCol).ToRow(kNumeratorRow);
  PrintAt({kNumeratorRow, kExponentCol}, " ");
  MarkupAt({kNumeratorRow, kExponentCol}, Text('^', count, '^'));
  ContinueScreen();
  ClearWorkLine();
}

void BoxSum(const std::string& sum) {
  Explain("We can now solve the equation to find the sum.");
  // The longest sums move left to keep their frame within the margin, and clear of the fraction by
  // a column for the "=", which keeps midway between the two. A sum with no room for a column on
  // each side is framed more closely.
  constexpr int kFractionEndCol = 28;
  constexpr int kRoom = gRightMarginCol - kFractionEndCol - 2;
  const float side = Len(sum) + 2 <= kRoom ? 1 : (kRoom - Len(sum)) / 2.0f;
  const float col = std::min(33.0f, gRightMarginCol + 1 - side - Len(sum));
  PrintAt({kFormulaRow, (kFractionEndCol + col - side) / 2}, "=");
  PrintAt({kFormulaRow, col}, sum);
  DrawFrame({15.6, col - side}, {16.5, col + Len(sum) - 1 + side});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  TeachAt(5, Question(problem));
  WriteFormula();
  SubstituteFirstTerm(problem.first);
  SubstituteRatio(problem.ratio);
  SubstituteCount(problem.count);
  BoxSum(NumToStr(problem.Sum()));
}

}  // namespace

ScriptedLesson GeometricSeriesLesson() {
  return Scripted<Problem>({.title = "Geometric Series",
                            .concepts = {DefineSeries, GiveSumFormula},
                            .generate = GenerateGeometricSeriesProblem,
                            .buildChoices = BuildGeometricSeriesChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
