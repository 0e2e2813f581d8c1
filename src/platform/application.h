#pragma once

#include <QApplication>

#include <utility>

#include "platform/input_guards.h"

namespace trig {

// The program's look is its own, whatever the desktop's theme: lessons fix their colours, and the
// windows around them must stay readable beside those.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

 private:
  DoubleClickGuard doubleClickGuard_;
  HeldKeyGuard heldKeyGuard_;
};

// Freed with the application, and never by exit: when Qt ends the program itself, as it does when
// the X server goes away, exit tears down Qt's own globals under the living application, and a
// form destroyed after them would reach for them.
template <typename Form>
inline Form* gSharedForm = nullptr;

template <typename Form>
bool IsLoaded() {
  return gSharedForm<Form> != nullptr;
}

// The one instance of a form that lives as long as the application, made on first use.
template <typename Form>
Form& SharedForm() {
  if (!IsLoaded<Form>()) {
    gSharedForm<Form> = new Form();
    qAddPostRoutine([] { delete std::exchange(gSharedForm<Form>, nullptr); });
  }
  return *gSharedForm<Form>;
}

}  // namespace trig
