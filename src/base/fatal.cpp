#include "base/fatal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/text.h"

namespace trig {
namespace {

std::function<void(const FatalError&)> gFatalHandler;

[[noreturn]] void End(const FatalError& error) {
  if (gFatalHandler) gFatalHandler(error);
  std::string line = error.message;
  std::ranges::replace_if(
      line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  std::fprintf(stderr, "trigcourse: %s\n", line.c_str());
  std::fflush(nullptr);
  // Windows may be in the middle of an event, so their destructors must not run.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void Fatal(const std::string& message) { End({message}); }

void Stop(const char* why, std::source_location where) {
  std::string_view file = where.file_name();
  file.remove_prefix(file.find_last_of('/') + 1);
  End({.message = Text("stopped at ", file, ":", where.line(), ": ", why), .showMessage = false});
}

void SetFatalHandler(std::function<void(const FatalError&)> handler) {
  gFatalHandler = std::move(handler);
}

}  // namespace trig
