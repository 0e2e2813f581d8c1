#include "support/student.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace trig {

Student::Student() {
  host.onWait = [this] {
    if (steps_.empty()) {
      throw std::runtime_error("the script is over, but the program still waits at " +
                               testing::PrintToString(VisibleTexts()));
    }
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
  };
}

Student::~Student() { EXPECT_EQ(steps_.size(), 0u) << "steps of the script were never taken"; }

Student& Student::Then(std::function<void()> step) {
  steps_.push_back(std::move(step));
  return *this;
}

Student& Student::Clicks(const std::string& caption, int position) {
  return Then([=] { Click(caption, position); });
}

Student& Student::KeepsClicking(const std::string& caption) {
  return Then([=, this] {
    if (!FindButton(caption)) return;
    KeepsClicking(caption);
    std::ranges::rotate(steps_, steps_.end() - 1);
    Click(caption);
  });
}

Student& Student::Sees(const std::string& text) {
  return Then([=] {
    EXPECT_TRUE(IsShowing(text)) << text << " is not in " << testing::PrintToString(VisibleTexts());
  });
}

}  // namespace trig
