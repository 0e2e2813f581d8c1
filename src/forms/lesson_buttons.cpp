#include "forms/lesson_buttons.h"

#include <QPushButton>

namespace trig {
namespace {

class LitButton : public QPushButton {
 public:
  LitButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
  }

 protected:
  void nextCheckState() override {}
};

}  // namespace

QAbstractButton* NewNavigateButton(const QString& caption, bool, QWidget* parent) {
  return new QPushButton(caption, parent);
}

QAbstractButton* NewSectionButton(int section, QWidget* parent) {
  constexpr const char* kCaptions[] = {"LESSON\nCONCEPT", "SEE\nEXAMPLES", "PRACTICE\nPROBLEMS",
                                       "LESSON\nTEST"};
  return new LitButton(kCaptions[section - 1], parent);
}

QAbstractButton* NewScreenSquare(int number, QWidget* parent) {
  return new LitButton(QString::number(number), parent);
}

}  // namespace trig
