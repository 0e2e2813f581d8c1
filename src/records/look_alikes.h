#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/formats.h"
#include "records/list_reading.h"
#include "records/roster.h"

// Entries of the lists that would be taken for one another, and so would give somebody results
// that are not theirs. Nobody of them may log in, and the teacher is told why.
namespace trig {

// What two names have in common when a student choosing theirs from a list would take them for
// one: they differ only in capitals, or in the number of blanks between words. "Ann  LEE" is
// "Ann Lee", but "Lina" is not "Li Na". The login and Add Student both go by it.
std::string NameKey(std::string_view name);

// A record written twice is one entry, listed once.
template <typename Entry>
void DropCopies(std::vector<Placed<Entry>>& entries, const DataFile& file,
                std::vector<std::string>& faults);

// Two classes of one number would each list the other's students, under its own passing grade,
// and the students of two classes of one name could not tell which is theirs.
void RefuseLookAlikeClasses(Roster& roster, const std::vector<Placed<ClassEntry>>& classes);

// Students with one number in one class would be given each other's results, and students of one
// class with one name could not tell which is theirs.
void RefuseLookAlikeStudents(Roster& roster, const DataFile& file,
                             const std::vector<Placed<StudentEntry>>& students,
                             const std::vector<Placed<ClassEntry>>& classes);

}  // namespace trig
