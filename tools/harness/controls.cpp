#include "harness/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <stdexcept>

namespace trig {
namespace {

std::string Caption(QString text) { return text.remove('&').simplified().toStdString(); }

[[noreturn]] void Cannot(const std::string& what) {
  std::string message = "cannot " + what + "; showing:";
  for (const std::string& text : VisibleTexts()) message += " [" + text + "]";
  throw std::runtime_error(message);
}

void SendMouse(QWidget& widget, QPoint at, QEvent::Type press) {
  if (!widget.isVisible() || widget.window() != &FrontWindow()) Cannot("reach a covered control");
  for (const QEvent::Type type : {press, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

}  // namespace

QWidget& FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return *modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return *window;
  }
  throw std::runtime_error("no window is showing");
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const QWidget* widget : FrontWindow().findChildren<QWidget*>()) {
    const bool hasText = widget->inherits("QLabel") || widget->inherits("QAbstractButton");
    if (!hasText || !widget->isVisible()) continue;
    if (std::string text = Caption(widget->property("text").toString()); !text.empty()) {
      texts.push_back(text);
    }
  }
  return texts;
}

bool IsShowing(const std::string& text) {
  return std::ranges::count(VisibleTexts(), Caption(QString::fromStdString(text))) > 0;
}

QAbstractButton* FindButton(const std::string& caption, int position) {
  const std::string wanted = Caption(QString::fromStdString(caption));
  for (QAbstractButton* button : FrontWindow().findChildren<QAbstractButton*>()) {
    if (button->isVisible() && Caption(button->text()) == wanted && position-- == 0) return button;
  }
  return nullptr;
}

void Click(const std::string& caption, int position) {
  QAbstractButton* button = FindButton(caption, position);
  if (!button) Cannot("click " + caption);
  button->click();
}

void Click(QWidget& widget) { Click(widget, widget.rect().center()); }
void Click(QWidget& widget, QPoint at) { SendMouse(widget, at, QEvent::MouseButtonPress); }

void DoubleClick(QWidget& widget, QPoint at) {
  SendMouse(widget, at, QEvent::MouseButtonPress);
  if (widget.isVisible()) SendMouse(widget, at, QEvent::MouseButtonDblClick);
}

void PressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = FrontWindow().focusWidget();
  QWidget* receiver = focus && focus->isVisible() && focus->isEnabled() ? focus : &FrontWindow();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(receiver, &event);
  }
}

void ChooseMenuItem(const std::string& caption) {
  for (const QMenu* menu : FrontWindow().findChildren<QMenu*>()) {
    if (!menu->menuAction()->isVisible()) continue;
    for (QAction* action : menu->actions()) {
      if (action->isVisible() && Caption(action->text()) == caption) return action->trigger();
    }
  }
  Cannot("choose " + caption);
}

void CloseByTitleBar() { FrontWindow().close(); }

Qt::CursorShape PointerOver(const QWidget& widget) {
  if (const QCursor* forced = QApplication::overrideCursor()) return forced->shape();
  return widget.cursor().shape();
}

}  // namespace trig
