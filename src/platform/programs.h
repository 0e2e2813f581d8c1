#pragma once

#include <filesystem>

namespace trig {

// Where this program's own file lies, whatever the working folder.
std::filesystem::path ProgramFolder();

// Starts the program in its own folder, without a shell, and leaves it running.
[[nodiscard]] bool StartProgram(const std::filesystem::path& program);

}  // namespace trig
