#include "base/choices.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "base/numbers.h"

namespace trig {

int Choices::BoxCount() const { return kind == ChoiceKind::FourBoxes ? 4 : 5; }

int Choices::AnswerBoxCount() const { return kind == ChoiceKind::FiveBoxes ? 5 : 4; }

const Answer& Choices::InBox(int box) const {
  Require(box >= 1 && box <= AnswerBoxCount() && order[box - 1] < std::ssize(answers),
          "the box shows no answer");
  return answers[order[box - 1]];
}

int Choices::CorrectBox() const {
  const int box = static_cast<int>(std::ranges::find(order, correctIndex) - order.begin()) + 1;
  Require(box <= BoxCount(), "no box shows the right answer");
  return box;
}

char AnswerLetter(int box) {
  Require(box >= 1 && box <= kMaxAnswerBoxes, "no such answer box");
  return static_cast<char>('A' + box - 1);
}

void AddDistractors(Choices& choices, int answerCount, const std::function<Answer()>& draw) {
  while (std::ssize(choices.answers) < answerCount) {
    const Answer answer = draw();
    if (std::ranges::count(choices.answers, answer) == 0) choices.answers.push_back(answer);
  }
}

void ShuffleChoices(Choices& choices, Random& random) {
  const int count = choices.AnswerBoxCount();
  std::ranges::transform(random.RandomOrder(count, count), choices.order.begin(),
                         [](int number) { return number - 1; });
}

void MaybeWithdrawRightAnswer(Choices& choices, Random& random) {
  Require(choices.kind == ChoiceKind::FourAndNoneOfTheAbove && choices.answers.size() == 5,
          "there is no spare answer");
  if (random.Rnd() < 0.2f) {
    choices.answers[choices.correctIndex] = choices.answers.back();
    choices.correctIndex = kNoneOfTheAbove;
  }
}

bool HasDuplicateAnswers(const std::vector<Answer>& answers) {
  return std::ranges::any_of(
      answers, [&](const Answer& answer) { return std::ranges::count(answers, answer) > 1; });
}

bool CouldPassFor(double length, double rightLength) {
  return RoundTo4Decimals(std::abs(length - rightLength)) <= 0.01;
}

}  // namespace trig
