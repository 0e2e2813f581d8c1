#include "flow/screen.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "base/fatal.h"
#include "base/text.h"
#include "engine/free_font.h"
#include "engine/lesson_text.h"
#include "figures/shapes.h"
#include "flow/activity.h"
#include "flow/answer_boxes.h"
#include "forms/lesson_form.h"
#include "panels/panels.h"
#include "platform/qt.h"

namespace trig {
namespace {

void ResetLessonWindow() {
  ResetDontEraseBackground();
  RestorePelkoFont();
  SetExtraLineSpacing(0);
  NonPelkoWordWrapReset();
  gDrawTarget = kLessonTarget;
  pnlLesson().Cls();
  Locate(2, 1);
}

void ResetControls(LessonForm& form) {
  // Or the focus would pass from CONTINUE to "Return to Menu", under the student's finger.
  form.page->setFocus();
  for (const auto& [id, button] : form.cmdNavigate) {
    button->setVisible(id == NavigateButton::ReturnToMenu);
  }
  form.fraNav->setVisible(!gLesson.hideNavFrame);
  form.fraAnimSpeed->setVisible(!PosesProblem(gLesson.screenMode));

  const bool teaching = gLesson.screenMode == ScreenMode::Teaching;
  form.lblScreenNumber->setText(
      ToQt(Text("Lesson\nConcept\nScreen\n", gLesson.screenNum, " of ", gLesson.screenCount)));
  form.lblScreenNumber->setVisible(teaching);
  if (!teaching) form.HideScreenSquares();
}

std::string BannerText() {
  const auto testProblem = [] {
    return Text(TestName(gLesson.test->kind), " Problem ", gLesson.test->ShownNumber());
  };
  switch (gLesson.screenMode) {
    case ScreenMode::NewProblem:
    case ScreenMode::SameProblem:
      return "Try the following problem";
    case ScreenMode::PracticeExplanation:
      return "Explanation of previous problem";
    case ScreenMode::Example:
      return "Here's an example";
    case ScreenMode::TestProblem:
    case ScreenMode::TestReview:
      return testProblem();
    case ScreenMode::TestExplanation:
      return "Explanation: " + testProblem();
    case ScreenMode::Teaching:
      break;
  }
  Stop("a teaching screen has no banner");
}

std::vector<NavigateButton> ButtonsOf(ScreenMode mode) {
  using enum NavigateButton;
  switch (mode) {
    case ScreenMode::Teaching:
      return {Continue};
    case ScreenMode::Example:
      return {BeginExample, Continue, EndExample};
    case ScreenMode::PracticeExplanation:
      return {BeginExplanation, Continue, EndExplanation};
    case ScreenMode::TestExplanation:
      return {BeginTestExplanation, Continue, EndTestExplanation};
    default:
      return {};
  }
}

}  // namespace

void Header(const std::string& title) {
  ResetPanels();
  ResetAnswerBoxes();
  ResetLessonWindow();
  ResetControls(frmPR());
  frmPR().setWindowTitle(ToQt(title));
}

void ShowProblemHeading(double rowOffset) {
  constexpr HeadingStyle kStyle{.frontColor = kBlue};
  const std::string text = BannerText();
  const double width = static_cast<double>(TextWidth(text, kStyle.font)) / gColWidth;
  qvDrawRoundRectFilled({rowOffset + 2.3, 1}, {rowOffset + 2.6, width + 2}, 1, kLightCyan,
                        kLightCyan, 5);
  PrintNiceHeading(kLessonTarget, " " + text + " ", {rowOffset + 2.4, 1.5}, kStyle);
}

void ShowNavigation() {
  LessonForm& form = frmPR();
  if (gLesson.screenMode == ScreenMode::Teaching) {
    form.ShowScreenSquares(gLesson.screenNum, gLesson.screenCount);
  }
  for (const NavigateButton id : ButtonsOf(gLesson.screenMode)) {
    form.cmdNavigate[id]->show();
    if (id == NavigateButton::Continue) form.cmdNavigate[id]->setFocus();
  }
}

}  // namespace trig
