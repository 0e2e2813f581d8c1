#pragma once

class QAbstractButton;
class QString;
class QWidget;

// The buttons of the lesson window, in one style.
namespace trig {

// A prominent button takes the keyboard focus whenever it appears.
QAbstractButton* NewNavigateButton(const QString& caption, bool prominent, QWidget* parent);

// These two are lit while checked. A click never checks them: the lesson decides whether it counts.
QAbstractButton* NewSectionButton(int section, QWidget* parent);
QAbstractButton* NewScreenSquare(int number, QWidget* parent);

}  // namespace trig
