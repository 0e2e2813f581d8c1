#pragma once

#include <filesystem>
#include <string>

namespace trig {

// Where this program's own file lies, whatever the working folder.
std::filesystem::path ProgramFolder();

// The folder as a message to a person names it, in Latin-1: whole, and without "..".
std::string FolderName(const std::filesystem::path& folder);

// Starts the program in its own folder, without a shell, and leaves it running.
[[nodiscard]] bool StartProgram(const std::filesystem::path& program);

}  // namespace trig
