#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include "platform/dialogs.h"
#include "support/student.h"

namespace trig {
namespace {

constexpr QRect kPlace(100, 100, 200, 100);

class DoubleClicks : public testing::Test {
 protected:
  DoubleClicks() {
    QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
    list.addItem("Law of Sines");
    time += 10'000;
  }

  static void Show(QWidget& window) {
    window.setGeometry(kPlace);
    window.show();
  }

  // As the display delivers it: to the window, with the time at which it was made.
  static void ClickAfter(int milliseconds, QWidget& window, QPoint at = {10, 10}) {
    time += milliseconds;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      event.setTimestamp(time);
      QApplication::sendEvent(window.windowHandle(), &event);
    }
  }

  static inline quint64 time = 0;
  QPushButton button;
  QListWidget list;
  int clicks = 0;
};

TEST_F(DoubleClicks, PressAButtonOnceButSteadyClickingGetsThrough) {
  Show(button);
  ClickAfter(0, button);
  ClickAfter(150, button, {17, 10});
  ClickAfter(150, button);
  EXPECT_EQ(clicks, 1);
  ClickAfter(150, button);
  EXPECT_EQ(clicks, 2);
  ClickAfter(150, button, {90, 10});
  EXPECT_EQ(clicks, 3);
  AllowQuickClicks(button);
  ClickAfter(150, button, {90, 10});
  EXPECT_EQ(clicks, 4);
}

TEST_F(DoubleClicks, ReachAListOnlyWhenTheyBeginOnIt) {
  int picks = 0;
  QObject::connect(&list, &QListWidget::itemClicked, [&] { ++picks; });
  Show(button);
  ClickAfter(0, button);
  button.hide();
  Show(list);
  ClickAfter(150, list);
  EXPECT_EQ(picks, 0);
  ClickAfter(1000, list);
  ClickAfter(150, list);
  EXPECT_EQ(picks, 2);
}

void SendKey(QWidget& widget, QEvent::Type type, Qt::Key key, const QString& text = "",
             bool isRepeat = false) {
  QKeyEvent event(type, key, {}, text, isRepeat);
  QApplication::sendEvent(&widget, &event);
}

TEST(HeldKeys, AnswerNoQuestion) {
  Student student;
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
    student.Then([key] {
      // The first repeat of a held key reaches a new window unmarked.
      QWidget& yes = *FindButton("Yes");
      SendKey(yes, QEvent::KeyPress, key);
      SendKey(yes, QEvent::KeyRelease, key, "", true);
      SendKey(yes, QEvent::KeyPress, key, "", true);
      SendKey(yes, QEvent::KeyRelease, key);
    });
  }
  student.Clicks("Yes");
  EXPECT_TRUE(AskYesNo("Do you want to end the test?"));
}

TEST(HeldKeys, ASpaceTypedQuicklyKeepsItsPlace) {
  QLineEdit field("Ann");
  SendKey(field, QEvent::KeyPress, Qt::Key_Space, " ");
  SendKey(field, QEvent::KeyPress, Qt::Key_L, "L");
  SendKey(field, QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(field.text(), "Ann L");
}

}  // namespace
}  // namespace trig
