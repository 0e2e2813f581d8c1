#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace trig {

struct FatalError {
  std::string message;
  bool showMessage = true;  // false for a broken assertion, which means nothing to a student
};

// Ends the program: the message is shown, and written as one line to standard error.
[[noreturn]] void Fatal(const std::string& message);

// Ends the program on a state that cannot occur.
[[noreturn]] void Stop(const char* why,
                       std::source_location where = std::source_location::current());

inline void Require(bool condition, const char* what,
                    std::source_location where = std::source_location::current()) {
  if (!condition) Stop(what, where);
}

// Runs just before the program ends. The program shows the message from it; tests throw.
void SetFatalHandler(std::function<void(const FatalError&)> handler);

}  // namespace trig
