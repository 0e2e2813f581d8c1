#include "forms/lesson_form.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "harness/controls.h"

namespace trig {
namespace {

using enum NavigateButton;

class LessonWindow : public testing::Test {
 protected:
  LessonWindow() {
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      QObject::connect(button, &QAbstractButton::clicked,
                       [this, button] { pressed.push_back(button->text().toStdString()); });
    }
    form.onDismiss = [this] { pressed.push_back("dismiss"); };
    form.cmdNavigate[ReturnToMenu]->show();
    form.Open();
    QApplication::processEvents();
  }

  void HoldKey(Qt::Key key) {
    QKeyEvent held(QEvent::KeyPress, key, {}, "", true);
    QApplication::sendEvent(form.focusWidget(), &held);
  }

  LessonForm form;
  std::vector<std::string> pressed;
};

TEST_F(LessonWindow, AKeyMeantForContinuePressesNoOtherButton) {
  PressKey(Qt::Key_Space);
  form.cmdNavigate[Continue]->show();
  PressKey(Qt::Key_Return);
  HoldKey(Qt::Key_Return);
  PressKey(Qt::Key_Space);
  form.cmdNavigate[Continue]->hide();
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Space);
  EXPECT_THAT(pressed, testing::ElementsAre("CONTINUE", "CONTINUE"));
}

TEST_F(LessonWindow, AnEscapeStillHeldFromADialogDoesNotLeave) {
  HoldKey(Qt::Key_Escape);
  EXPECT_THAT(pressed, testing::IsEmpty());
  PressKey(Qt::Key_Escape);
  EXPECT_THAT(pressed, testing::ElementsAre("dismiss"));
}

TEST_F(LessonWindow, AClickAloneLightsNothing) {
  form.LightSection(1);
  form.ShowScreenSquares(1, 9);
  Click("LESSON TEST");
  Click("9");
  EXPECT_EQ(pressed.size(), 2u);
  EXPECT_FALSE(form.picNav[4]->isChecked());
  EXPECT_FALSE(form.picScreenNum[9]->isChecked());
}

TEST_F(LessonWindow, LongPracticeCountsFitTheirLabel) {
  QLabel& label = *form.lblPracticeResults;
  label.setText(" Practice Probs Attempted: 100  Correct: 100 ");
  EXPECT_LE(label.heightForWidth(label.width()), label.height());
  EXPECT_TRUE(label.wordWrap() || label.sizeHint().width() <= label.width());
}

}  // namespace
}  // namespace trig
