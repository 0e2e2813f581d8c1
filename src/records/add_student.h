#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "records/formats.h"
#include "records/record_keeping.h"

// Adding a student to the single-user list, at the login.
namespace trig {

// Its message tells the student why, and nothing has changed.
struct StudentNotAdded : std::runtime_error {
  using runtime_error::runtime_error;
};

// Adds to the single-user list, with a number that no record of it holds, readable or not, and
// that no result of a former student in RECORDS.DAT or Diag.dat holds. Blanks around the name, and
// doubled ones, are dropped. Nothing is written into a list that is not whole: one with a record
// of the wrong length, a torn one among them, or line breaks.
// The first takes the former students' numbers from the login's reading of the results; the second
// reads the results itself.
StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName,
                        const ResultFiles& results);
StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName);

}  // namespace trig
