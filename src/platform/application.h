#pragma once

#include <QApplication>

#include <memory>

namespace trig {

// The program's look is its own, whatever the desktop's theme: lessons fix their colours, and the
// windows around them must stay readable beside those.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// The one instance of a form that lives as long as the application, made on first use.
template <typename Form>
Form& SharedForm() {
  static std::unique_ptr<Form> form;
  if (!form) {
    form = std::make_unique<Form>();
    qAddPostRoutine([] { form.reset(); });
  }
  return *form;
}

}  // namespace trig
