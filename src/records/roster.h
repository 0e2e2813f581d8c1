#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/formats.h"

// Who can log in, and what a teacher should mend in the lists that say so.
namespace trig {

struct Roster {
  std::vector<ClassEntry> classes;     // in network mode; by name
  std::vector<StudentEntry> students;  // those who can be chosen, by name
  // Each names the file, and the record where there is one, what is wrong and how to mend it.
  std::vector<std::string> faults;
  // Why a listed student may not log in, by class and student number: they would be given results
  // that are not theirs, or could not tell which name is theirs.
  std::map<std::pair<int, int>, std::string> refusedStudents;
  // Why nobody of a class may log in, by class number: another class shares its number or name.
  std::map<int, std::string> refusedClasses;

  // Why the student may not log in; null when they may.
  const std::string* Refusal(const StudentEntry& student) const;
};

// A missing list is an empty one, which the login fills. One that cannot be read is named.
Roster ReadSingleUserRoster(const std::filesystem::path& folder);
// Students of classes that are not listed are left out, and so is anybody whose record lies
// beyond where a list is out of step. A list that is missing or cannot be read is named.
Roster ReadNetworkRoster(const std::filesystem::path& folder, int passwordOffset);

}  // namespace trig
