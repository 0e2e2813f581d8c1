#pragma once

#include <QPoint>
#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QWidget;

// A student's hands and eyes: only what is showing in the window in front can be read or used.
// What cannot be done throws std::runtime_error. Captions are compared with runs of white space
// as one blank, and without the "&" of a shortcut.
namespace trig {

QWidget& FrontWindow();

// Every label and button caption that is showing, in the order in which they were made.
std::vector<std::string> VisibleTexts();
bool IsShowing(const std::string& text);

// Of the buttons with this caption, the one at `position` from 0; null when there is none.
QAbstractButton* FindButton(const std::string& caption, int position = 0);

void Click(const std::string& caption, int position = 0);
void Click(QWidget& widget);
void Click(QWidget& widget, QPoint at);
void DoubleClick(QWidget& widget, QPoint at);
void PressKey(Qt::Key key, const QString& text = "", Qt::KeyboardModifiers modifiers = {});
void ChooseMenuItem(const std::string& caption);
void CloseByTitleBar();

// The pointer that shows over the widget: the application's own, while it has one, wins over the
// one that the widget or its parents set.
Qt::CursorShape PointerOver(const QWidget& widget);

}  // namespace trig
