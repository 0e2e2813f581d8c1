#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"

namespace trig {

inline constexpr int kMaxAnswerBoxes = 5;

// One choice as the student reads it. "^" encloses an exponent and backquotes a radicand.
struct Answer {
  Answer(std::string text = "", std::string denominator = "")
      : text(std::move(text)), denominator(std::move(denominator)) {}
  bool operator==(const Answer&) const = default;

  std::string text;
  std::string denominator;  // when there is one, the text is stacked over it
};

enum class ChoiceKind {
  FourBoxes,
  FourAndNoneOfTheAbove,
  FiveBoxes,
};

// The choices of one problem. Boxes count from 1; box 1 is lettered A.
struct Choices {
  ChoiceKind kind = ChoiceKind::FourBoxes;
  // With "None of the above" a fifth is only a spare.
  std::vector<Answer> answers;
  int correctIndex = 0;
  // For each box, the index of the answer that it shows.
  std::array<int, kMaxAnswerBoxes> order = {0, 1, 2, 3, 4};
  std::string noneOfTheAboveText = "None of the above";

  int BoxCount() const;
  // The boxes that show one of `answers`: all but "None of the above".
  int AnswerBoxCount() const;
  const Answer& InBox(int box) const;
  int CorrectBox() const;
};

// The correctIndex that makes the fifth box right.
inline constexpr int kNoneOfTheAbove = 4;

char AnswerLetter(int box);

// Draws until there are that many answers, passing over any that is there already.
void AddDistractors(Choices& choices, int answerCount, const std::function<Answer()>& draw);

// Deals the answers into the boxes at random. "None of the above" stays last.
void ShuffleChoices(Choices& choices, Random& random);

// One time in five the spare takes the right answer's place, and "None of the above" is right.
void MaybeWithdrawRightAnswer(Choices& choices, Random& random);

bool HasDuplicateAnswers(const std::vector<Answer>& answers);

// A four-place table and a calculator give slightly different lengths, and both students are right:
// a wrong choice as near as this would pass for the right one.
bool CouldPassFor(double length, double rightLength);

}  // namespace trig
