#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/frame/script.h"

// The steps that the lessons on progressions and series share.
namespace trig {

// Extra line spacing, in pixels. With less, the background of each line cuts off the foot of a
// subscript above it.
inline constexpr int kRoomForSubscripts = 6;

// A copy of a block that slides about the window. Its first move leaves the source standing; from
// then on it wipes out whatever it passes over.
class SlidingCopy {
 public:
  SlidingCopy(CellBlock source, int speed) : block_(source), speed_(speed) {}

  SlidingCopy& ToRow(int row);
  SlidingCopy& ToCol(int col);
  SlidingCopy& ToEndAtCol(int col);
  // Takes the blank cells beside it along, so that it covers a wider symbol.
  SlidingCopy& Spanning(int firstCol, int lastCol);
  // A second copy, which sets out from where this one stands.
  SlidingCopy Copy() const { return {block_, speed_}; }

 private:
  CellBlock block_;
  int speed_;
  Trail trail_ = Trail::KeepSource;
};

// A long choice, such as "-1024.000, 8192.000", takes a smaller font.
enum class ChoiceLength { Usual, Long };
void ShowSequenceChoices(const Choices& choices, int boxHeight,
                         ChoiceLength length = ChoiceLength::Usual);

// Progressions

// A negative number has the raised minus, which cannot be taken for a subtraction.
std::string WithRaisedMinus(double number, std::optional<int> places = std::nullopt);

// The terms that a problem gives.
struct GivenTerms {
  std::vector<double> terms;
  std::string separator;

  std::string Line() const;
  // Where term n stands once ExamineSequence has written the line.
  CellBlock BlockOf(int n) const;
};

// The question, and on the next line the lead-in to the terms: "the sequence 1, 2, 4,....".
void StateProgression(std::string_view question, std::string_view lead, const GivenTerms& given);

// Opens the wiper box with the commentary, and writes the terms out to work with.
void ExamineSequence(std::string_view commentary, const GivenTerms& given);

// A line such as "7 - 4 = 3", which sets a term against the one before it.
struct TermComparison {
  std::string operation;
  int operationCol;
  int equalsCol;
  std::string result;
  int speed;
};

// The first two terms drop straight to their line. Later ones come down in `laneCol`, clear of the
// lines above theirs.
void CompareFirstTerms(const GivenTerms& given, const TermComparison& comparison);
void CompareLaterTerms(const GivenTerms& given, const TermComparison& comparison, int n, int row,
                       int laneCol);

// "Therefore, d = 3". Returns where the value stands.
CellBlock ConcludeConstant(char name, const std::string& value);

// Series

// Shows the terms of a sum such as "1 + 2 + 4" after a blank line, and then puts the plus signs
// between them. The terms must come to stand on row 7.
void AddUpTerms(std::string_view sum);

// A subscript, as the wiper box writes it.
std::string WiperSubscript(char c);

// Opens the wiper box, to announce the formula for the sum of "a geometric series" or the like.
void AnnounceSumFormula(std::string_view series);

void ExplainSubstitution(std::string_view quantity, double value);
void ExplainFirstTermSubstitution(double first);

// Writes "n = 12" on the work line, as a step of its own. The caption takes four columns. Returns
// where the value stands; under a caption with a subscript the block is two rows high.
CellBlock WriteGivenValue(std::string_view caption, double value);
void ClearWorkLine();

}  // namespace trig
