#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

class QMouseEvent;

// One click or key brings up the next screen at once, so the rest of a double click or of a held
// key would act on something that the student has not seen yet. The application filters both out.
namespace trig {

// Drops a click that follows another closely in time and place, even in a different window. Lists,
// text fields and scroll bars keep the double clicks that begin on them.
class DoubleClickGuard : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool Accept(const QMouseEvent& press);

  struct Click {
    quint64 time;
    QPointF place;
    QPointer<QWidget> target;
  };
  std::optional<Click> accepted_;
  bool dropping_ = false;
};

// Lets every click through to a button that students press in quick succession on purpose.
void AllowQuickClicks(QWidget& button);

// Enter, Space and Esc act when they are let go, and only if they never repeated. Dropping repeats
// would not be enough: the first repeat to reach a new window can pass for a fresh press.
class HeldKeyGuard : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  int downKey_ = 0;
  const QEvent* delayedPress_ = nullptr;
};

}  // namespace trig
