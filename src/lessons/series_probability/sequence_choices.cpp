#include "lessons/series_probability/sequence_choices.h"

#include "base/number_text.h"
#include "base/numbers.h"

namespace trig {
namespace {

double* FindRepeatedMistake(SeriesValues& values) {
  for (const double& value : values) {
    for (double* mistake : {&values[1], &values[2], &values[3]}) {
      if (mistake != &value && *mistake == value) return mistake;
    }
  }
  return nullptr;
}

}  // namespace

Choices BuildProgressionChoices(const std::string& right,
                                const std::function<std::string()>& drawWrong, Random& random) {
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {right}};
  AddDistractors(choices, choices.AnswerBoxCount(), drawWrong);
  ShuffleChoices(choices, random);
  return choices;
}

SeriesValues SumAndMistakes(double sum, int count, double first, double last) {
  return {sum, static_cast<double>(Int(count * last / 2)), count * (first + last), count * last,
          sum + 1};
}

Choices BuildSeriesChoices(SeriesValues values, Random& random) {
  while (double* mistake = FindRepeatedMistake(values)) {
    *mistake = values.front() + random.Rand(-10, 9);
  }
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {}};
  for (const double value : values) choices.answers.emplace_back(NumToStr(value));
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
