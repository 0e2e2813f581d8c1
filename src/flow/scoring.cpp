#include "flow/scoring.h"

#include <QLabel>

#include "flow/events.h"
#include "forms/lesson_form.h"
#include "platform/delay.h"

namespace trig {

int WaitForAnswer() {
  // Never in a test, which it would end.
  if (gTestingCounter > 0 && !gLesson.test) {
    Delay(0.5);
    --gTestingCounter;
    ChooseSection(ActivityType::Practice);
  }
  frmPR().lblSelect->show();
  const int box = WaitForPick();
  frmPR().lblSelect->hide();
  return box;
}

std::optional<CorrectOption> ScoreAnswer(int chosenBox, const Choices& choices) {
  if (gLesson.test) {
    RecordTestAnswer(AnswerLetter(choices.CorrectBox()), AnswerLetter(chosenBox));
    return std::nullopt;
  }
  const bool correct = chosenBox == choices.CorrectBox();
  if (gLesson.screenMode != ScreenMode::SameProblem) CountPracticeAnswer(correct);
  return frmCorrect(correct);
}

}  // namespace trig
