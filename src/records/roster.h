#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/formats.h"
#include "records/record_keeping.h"

// Who can log in, and what a teacher should mend in the lists that say so. A list that cannot be
// read at all ends the program.
namespace trig {

struct Roster {
  std::vector<ClassEntry> classes;     // in network mode; by name
  std::vector<StudentEntry> students;  // those who can be chosen, by name
  // Each names the file, and the record where there is one, what is wrong and how to mend it.
  std::vector<std::string> faults;
  // Why a listed student may not log in, by class and student number: they would be given results
  // that are not theirs, or could not tell which name is theirs.
  std::map<std::pair<int, int>, std::string> refusedStudents;
  // Why nobody of a class may log in, by class number: two classes share it.
  std::map<int, std::string> refusedClasses;

  // Why the student may not log in; null when they may.
  const std::string* Refusal(const StudentEntry& student) const;
};

// A missing list is an empty one, which the login fills.
Roster ReadSingleUserRoster(const std::filesystem::path& folder);
// Students of classes that are not listed are left out.
Roster ReadNetworkRoster(const std::filesystem::path& folder, int passwordOffset);

// Its message tells the student why, and nothing has changed.
struct StudentNotAdded : std::runtime_error {
  using runtime_error::runtime_error;
};

// Adds to the single-user list, with a number that no record of it holds, readable or not, and
// that no result of a former student in RECORDS.DAT or Diag.dat holds. Blanks around the name, and
// doubled ones, are dropped. Nothing is written into a list that cannot be read whole: one with a
// torn record or line breaks.
// The first takes the results from the login's reading; the second reads them itself.
StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName,
                        const ResultFiles& results);
StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName);

}  // namespace trig
