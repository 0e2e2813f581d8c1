#include "platform/application.h"
#include "platform/programs.h"
#include "shell/program.h"

int main() {
  // The program has no command line, and Qt is not given one either.
  char name[] = "trigcourse";
  char* argv[] = {name, nullptr};
  int argc = 1;
  trig::IgnoreFileSizeSignal();
  const trig::Application application(argc, argv);
  trig::ShowFatalErrors();
  return trig::RunProgram(trig::ProgramFolder());
}
