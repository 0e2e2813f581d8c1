#pragma once

#include <QApplication>

#include <memory>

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

template <typename Form>
inline std::unique_ptr<Form> gSharedForm;

template <typename Form>
bool IsLoaded() {
  return gSharedForm<Form> != nullptr;
}

// The one instance of a form that lives as long as the application, made on first use.
template <typename Form>
Form& SharedForm() {
  if (!IsLoaded<Form>()) {
    gSharedForm<Form> = std::make_unique<Form>();
    qAddPostRoutine([] { gSharedForm<Form>.reset(); });
  }
  return *gSharedForm<Form>;
}

}  // namespace trig
