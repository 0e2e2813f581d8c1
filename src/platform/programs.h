#pragma once

#include <filesystem>
#include <string>

namespace trig {

// Where this program's own file lies, whatever the working folder.
std::filesystem::path ProgramFolder();

// The folder as a message to a person names it, in Latin-1: whole, and without "..".
std::string FolderName(const std::filesystem::path& folder);

// Past a limit on the size of a file, a write then fails as on a full disk, and the program says
// so, rather than being ended by the signal.
void IgnoreFileSizeSignal();

// Starts the program in its own folder, without a shell, and leaves it running. It gets the file
// size signal at its default.
[[nodiscard]] bool StartProgram(const std::filesystem::path& program);

}  // namespace trig
