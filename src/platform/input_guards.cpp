#include "platform/input_guards.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

#include "base/scoped_value.h"

namespace trig {
namespace {

constexpr char kQuickClicksProperty[] = "quickClicks";

bool TakesDoubleClicks(const QWidget* widget) {
  if (widget && widget->property(kQuickClicksProperty).toBool()) return true;
  if (!widget || !widget->parent()) return false;
  return widget->inherits("QLineEdit") || widget->inherits("QScrollBar") ||
         widget->parent()->inherits("QAbstractItemView");
}

bool Chooses(int key, const QObject& receiver) {
  if (key == Qt::Key_Space) return !receiver.inherits("QLineEdit");
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

// A window gets every press as a press, before Qt turns some into double clicks for its widgets.
bool DoubleClickGuard::eventFilter(QObject* receiver, QEvent* event) {
  if (!receiver->isWindowType()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return dropping_ = !Accept(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return dropping_;
    case QEvent::MouseMove:
      return dropping_ && static_cast<const QMouseEvent&>(*event).buttons() != Qt::NoButton;
    default:
      return false;
  }
}

bool DoubleClickGuard::Accept(const QMouseEvent& press) {
  constexpr int kSlip = 16;  // pixels that a hand may move between the two clicks
  const Click click{press.timestamp(), press.globalPosition(),
                    QApplication::widgetAt(press.globalPosition().toPoint())};
  const bool second =
      accepted_ &&
      std::cmp_less(click.time - accepted_->time, QApplication::doubleClickInterval()) &&
      (click.place - accepted_->place).manhattanLength() <= kSlip;
  if (second && !(click.target == accepted_->target && TakesDoubleClicks(click.target))) {
    return false;
  }
  accepted_ = click;
  return true;
}

void AllowQuickClicks(QWidget& button) { button.setProperty(kQuickClicksProperty, true); }

bool HeldKeyGuard::eventFilter(QObject* receiver, QEvent* event) {
  const bool isPress = event->type() == QEvent::KeyPress;
  if (!isPress && event->type() != QEvent::KeyRelease) return false;
  if (event == delayedPress_ || !receiver->isWidgetType()) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!Chooses(key.key(), *receiver)) return false;

  const bool isFresh = !key.isAutoRepeat();
  const int wasDown = std::exchange(downKey_, isPress && isFresh ? key.key() : 0);
  if (isPress || !isFresh || wasDown != key.key()) return true;
  QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
  const ScopedValue<const QEvent*> delayed(delayedPress_, &press);
  QApplication::sendEvent(receiver, &press);
  return false;
}

}  // namespace trig
