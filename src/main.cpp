#include <csignal>

#include "platform/application.h"
#include "platform/programs.h"
#include "shell/program.h"

int main() {
  // The program has no command line, and Qt is not given one either.
  char name[] = "trigcourse";
  char* argv[] = {name, nullptr};
  int argc = 1;
  // Past a limit on the size of a file, a write then fails as on a full disk, and the program
  // says so, rather than being ended by the signal.
  std::signal(SIGXFSZ, SIG_IGN);
  const trig::Application application(argc, argv);
  trig::ShowFatalErrors();
  return trig::RunProgram(trig::ProgramFolder());
}
