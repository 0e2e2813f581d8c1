#pragma once

#include <filesystem>

#include "shell/main_menu.h"

namespace trig {

// The whole program, from the login to its end; returns the exit code. It needs an Application,
// and every run starts from a clean state.
int RunProgram(const std::filesystem::path& programFolder);
// The same with something else in place of the lesson window.
int RunProgram(const std::filesystem::path& programFolder, const LessonRunner& runLesson);

// From now on a fatal error shows its message before the program ends.
void ShowFatalErrors();

}  // namespace trig
