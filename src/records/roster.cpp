#include "records/roster.h"

#include <algorithm>

#include "base/text.h"
#include "records/file_access.h"

namespace trig {
namespace {

// In capitals, the accented letters too.
std::string Folded(std::string_view name) {
  std::string folded = ToUpper(name);
  for (char& c : folded) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) c = static_cast<char>(code - 0x20);
  }
  return folded;
}

template <typename Entry>
using Parser = std::optional<Entry> (*)(std::string_view record);

template <typename Entry>
RecordsVisitor CollectInto(std::vector<Entry>& entries, const DataFile& file, Parser<Entry> parse) {
  return EachRecord(file, [&entries, parse](std::string_view record) {
    if (auto entry = parse(record)) entries.push_back(std::move(*entry));
  });
}

template <typename Entry>
std::vector<Entry> ReadSorted(const std::filesystem::path& folder, const DataFile& file,
                              Parser<Entry> parse) {
  std::vector<Entry> entries;
  ReadOrEnd(folder, file, [&] {
    entries.clear();
    ReadRecords(folder / file.name, file.recordLength, CollectInto(entries, file, parse));
  });
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return Folded(entry.name); });
  return entries;
}

std::string StorableName(std::u32string_view typed) {
  if (!std::ranges::all_of(typed, IsStorable)) {
    throw StudentNotAdded(
        "That name has a character that cannot be stored. Please use Western European letters, "
        "digits and punctuation.");
  }
  constexpr char32_t kNoBreakSpace = 0xA0;
  std::string latin1;
  for (const char32_t c : typed) latin1 += c == kNoBreakSpace ? ' ' : static_cast<char>(c);
  const std::string name = CollapseSpaces(Trim(latin1));
  if (name.empty()) throw StudentNotAdded("Please type a name first.");
  if (Len(name) > kMaxNameLength) {
    throw StudentNotAdded(Text("A name can have at most ", kMaxNameLength, " characters."));
  }
  return name;
}

// A gap in the numbers is filled last, since a former student's results may still carry it.
int FreeStudentNum(const std::vector<StudentEntry>& students) {
  int highest = 0;
  for (const StudentEntry& student : students) highest = std::max(highest, student.studentNum);
  if (highest < kMaxStudentNum) return highest + 1;
  for (int number = 1; number < kMaxStudentNum; ++number) {
    if (std::ranges::count(students, number, &StudentEntry::studentNum) == 0) return number;
  }
  throw StudentNotAdded(Text("The list is full: it has room for ", kMaxStudentNum, " students."));
}

StudentEntry AppendStudent(LockedFile& file, const std::string& name) {
  std::vector<StudentEntry> students;
  file.Read(CollectInto(students, kSingleUserStudentsFile, ParseStudent));
  for (const StudentEntry& student : students) {
    if (Folded(student.name) == Folded(name)) {
      throw StudentNotAdded(student.name + " is already on the list.");
    }
  }
  const StudentEntry added{.name = name, .studentNum = FreeStudentNum(students)};
  file.Append(FormatSingleUserStudent(added));
  return added;
}

}  // namespace

std::vector<StudentEntry> ReadSingleUserStudents(const std::filesystem::path& folder) {
  std::vector<StudentEntry> students = ReadSorted(folder, kSingleUserStudentsFile, ParseStudent);
  for (StudentEntry& student : students) student.classNum = kSingleUserClassNum;
  return students;
}

std::vector<StudentEntry> ReadNetworkStudents(const std::filesystem::path& folder) {
  return ReadSorted(folder, kNetworkStudentsFile, ParseStudent);
}

std::vector<ClassEntry> ReadClasses(const std::filesystem::path& folder) {
  return ReadSorted(folder, kClassesFile, ParseClass);
}

StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName) {
  const std::string name = StorableName(typedName);
  const DataFile& list = kSingleUserStudentsFile;
  StudentEntry added;
  const auto failure = KeepTrying(kBriefPatience, [&] {
    LockedFile file(folder / list.name, list.recordLength);
    added = AppendStudent(file, name);
  });
  if (failure) {
    throw StudentNotAdded(Text("The name was not added, because ", list.name,
                               " in the program's folder cannot be written (", *failure, ")."));
  }
  return added;
}

}  // namespace trig
