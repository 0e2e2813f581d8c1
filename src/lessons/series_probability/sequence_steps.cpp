#include "lessons/series_probability/sequence_steps.h"

#include <utility>

namespace trig {
namespace {

constexpr int kSequenceRow = 8;
constexpr int kSequenceCol = 12;
constexpr Cell kWorkLine{.row = 10, .col = 5};

// `bringDown` takes a copy of term n to the row of the line.
void CompareTerms(const TermComparison& comparison, int n, int row, const auto& bringDown) {
  bringDown(n).ToCol(4);
  PrintAt({row, comparison.operationCol}, comparison.operation);
  bringDown(n - 1).ToCol(comparison.operationCol + 2);
  PrintAt({row, comparison.equalsCol}, "=");
  ContinueScreen();
  PrintAt({row, comparison.equalsCol + 2}, comparison.result);
  ContinueScreen();
}

}  // namespace

SlidingCopy& SlidingCopy::ToRow(int row) {
  MoveBlock(block_, Direction::Down, row - block_.row, std::exchange(trail_, Trail::Erase), speed_);
  block_.row = row;
  return *this;
}

SlidingCopy& SlidingCopy::ToCol(int col) {
  MoveBlock(block_, Direction::Right, col - block_.col, std::exchange(trail_, Trail::Erase),
            speed_);
  block_.col = col;
  return *this;
}

SlidingCopy& SlidingCopy::ToEndAtCol(int col) { return ToCol(col + 1 - Int(block_.width)); }

SlidingCopy& SlidingCopy::Spanning(int firstCol, int lastCol) {
  block_.col = firstCol;
  block_.width = lastCol - firstCol + 1;
  return *this;
}

void ShowSequenceChoices(const Choices& choices, int boxHeight, ChoiceLength length) {
  constexpr Font kSmallerFont{.face = Typeface::CourierNew, .size = 14, .bold = true};
  const bool isLong = length == ChoiceLength::Long;
  picAnswerSetParameters({.firstRow = 13,
                          .col1 = 2,
                          .col2 = 22,
                          .width = 17,
                          .height = boxHeight,
                          .gap = 20,
                          .font = isLong ? kSmallerFont : kCellFont,
                          // Level with the letters, as the usual font stands.
                          .yOffset = isLong ? 4 : 0});
  picAnswerShowChoices(choices);
}

std::string WithRaisedMinus(double number, std::optional<int> places) {
  return number < 0 ? Text(Sign::RaisedMinus, NumToStr(-number, places)) : NumToStr(number, places);
}

std::string GivenTerms::Line() const {
  std::string line;
  for (const double term : terms) line += (line.empty() ? "" : separator) + WithRaisedMinus(term);
  return line + ",....";
}

CellBlock GivenTerms::BlockOf(int n) const {
  int col = kSequenceCol;
  for (int i = 0; i < n - 1; ++i) col += Len(WithRaisedMinus(terms[i]) + separator);
  return {.row = kSequenceRow, .col = col, .width = Len(WithRaisedMinus(terms[n - 1]))};
}

void StateProgression(std::string_view question, std::string_view lead, const GivenTerms& given) {
  PrintAt({5, 5}, question);
  PrintAt({6, 5}, Text(lead, " ", given.Line()));
}

void ExamineSequence(std::string_view commentary, const GivenTerms& given) {
  OpenWiperBox({.row = 21.5, .width = 38, .height = 3.6});
  Explain(commentary);
  PrintAt({kSequenceRow, kSequenceCol}, given.Line());
  ContinueScreen();
}

void CompareFirstTerms(const GivenTerms& given, const TermComparison& comparison) {
  constexpr int kRow = kSequenceRow + 2;
  CompareTerms(comparison, 2, kRow, [&](int term) {
    return SlidingCopy(given.BlockOf(term), comparison.speed).ToRow(kRow);
  });
}

void CompareLaterTerms(const GivenTerms& given, const TermComparison& comparison, int n, int row,
                       int laneCol) {
  CompareTerms(comparison, n, row, [&](int term) {
    SlidingCopy copy(given.BlockOf(term), comparison.speed);
    return copy.ToRow(kSequenceRow + 1).ToCol(laneCol).ToRow(row);
  });
}

CellBlock ConcludeConstant(char name, const std::string& value) {
  PrintAt({16, 4}, "Therefore,");
  PrintAt({17, 6}, Text(name, " = ", value));
  return {.row = 17, .col = 10, .width = Len(value)};
}

void AddUpTerms(std::string_view sum) {
  SkipLines();
  qvPrint(ReplaceAll(sum, "+", " "));
  ContinueScreen();
  TeachNext("Now let's add together the terms in this progression.");
  PrintAt({7, 1}, sum);
  ContinueScreen();
}

std::string WiperSubscript(char c) { return Text('^', static_cast<char>(c + 128), '^'); }

void AnnounceSumFormula(std::string_view series) {
  OpenWiperBox({.row = 20, .width = 39, .height = 4.7});
  Explain(
      Text("In order to solve this problem, let's use the formula for the sum of ", series, "."));
}

void ExplainSubstitution(std::string_view quantity, double value) {
  Explain(Text("Since we know that ", quantity, " is ", value,
               " we can substitute it into our equation."));
}

void ExplainFirstTermSubstitution(double first) {
  wbSetExtraLineSpacing(5);
  ExplainSubstitution("the first term a" + WiperSubscript('1'), first);
  wbSetExtraLineSpacing(0);
}

CellBlock WriteGivenValue(std::string_view caption, double value) {
  MarkupAt(kWorkLine, Text(caption, value));
  ContinueScreen();
  return {.row = kWorkLine.row,
          .col = kWorkLine.col + 4,
          .width = Len(Text(value)),
          .height = CountChar(caption, '`') > 0 ? 2 : 1};
}

void ClearWorkLine() {
  PrintAt(kWorkLine, Spaces(20));
  PrintAt({kWorkLine.row + 1, kWorkLine.col}, Spaces(20));
}

}  // namespace trig
