#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "records/formats.h"

// Who can log in. Lists are sorted by name; a file that cannot be read ends the program.
namespace trig {

std::vector<StudentEntry> ReadSingleUserStudents(const std::filesystem::path& folder);
std::vector<StudentEntry> ReadNetworkStudents(const std::filesystem::path& folder);
std::vector<ClassEntry> ReadClasses(const std::filesystem::path& folder);

// Its message tells the student why, and nothing has changed.
struct StudentNotAdded : std::runtime_error {
  using runtime_error::runtime_error;
};

// Adds to the single-user list. Blanks around the name, and doubled ones, are dropped.
StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName);

}  // namespace trig
