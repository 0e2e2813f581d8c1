#include "records/add_student.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/text.h"
#include "records/file_access.h"
#include "records/list_reading.h"
#include "records/look_alikes.h"

namespace trig {
namespace {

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

// The numbers under which former students' results are kept, whether or not they are listed.
std::vector<int> NumbersInResults(const ResultFiles& results) {
  ResultFiles::Numbers numbers = results.StudentNumsInResults(kSingleUserClassNum);
  if (numbers.unknown) {
    throw StudentNotAdded(Text("The name was not added, because ", *numbers.unknown,
                               ", and a new student must not get a former student's number."));
  }
  std::erase_if(numbers.taken, [](int number) { return number < 1 || number > kMaxStudentNum; });
  return numbers.taken;
}

// A gap in the numbers is filled last, since a former student's results may still carry it. The
// results show which numbers they do carry.
int FreeStudentNum(const std::vector<int>& listed, const std::vector<int>& inResults) {
  std::vector<int> taken = listed;
  std::ranges::copy(inResults, std::back_inserter(taken));
  int highest = 0;
  for (const int number : taken) highest = std::max(highest, number);
  if (highest < kMaxStudentNum) return highest + 1;
  for (int number = 1; number < kMaxStudentNum; ++number) {
    if (std::ranges::count(taken, number) == 0) return number;
  }
  if (std::ssize(listed) < kMaxStudentNum) {
    throw StudentNotAdded(
        Text("No student number is free: the list and the results of former "
             "students hold every number from 1 to ",
             kMaxStudentNum,
             ". Please tell your teacher, who can free the numbers of former students as "
             "docs/data-files.md shows."));
  }
  throw StudentNotAdded(Text("The list is full: it has room for ", kMaxStudentNum, " students."));
}

StudentEntry AppendStudent(LockedFile& file, const std::string& name,
                           const std::vector<int>& numbersInResults) {
  const ListLayout<StudentEntry> layout = SingleUserStudentsList();
  std::string bytes;
  file.ReadFrom(0, [&bytes](std::string_view some) { bytes += some; });
  const ListReading list(layout, std::move(bytes));
  if (!list.Whole()) {
    throw StudentNotAdded(Text("The name was not added: ", list.StepFaults().front(),
                               " A list that cannot be read whole is left as it is. Please tell "
                               "your teacher."));
  }
  std::vector<int> taken;
  for (const ListPiece& record : list.Pieces()) {
    const Parsed<StudentEntry> student = layout.parse(list.BytesOf(record));
    if (student.Readable() && NameKey(student.entry.name) == NameKey(name)) {
      throw StudentNotAdded(student.entry.name + " is already on the list.");
    }
    if (student.entry.studentNum != kUnreadable) taken.push_back(student.entry.studentNum);
  }
  const StudentEntry added{.name = name, .studentNum = FreeStudentNum(taken, numbersInResults)};
  file.Append(FormatSingleUserStudent(added));
  return added;
}

}  // namespace

StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName,
                        const ResultFiles& results) {
  const std::string name = StorableName(typedName);
  const std::vector<int> numbersInResults = NumbersInResults(results);
  const DataFile& list = kSingleUserStudentsFile;
  StudentEntry added;
  const auto failure = KeepTrying(kBriefPatience, [&] {
    LockedFile file(folder / list.name, kListAsBytes);
    added = AppendStudent(file, name, numbersInResults);
  });
  if (failure) {
    throw StudentNotAdded(Text("The name was not added, because ", list.name,
                               " in the program's folder cannot be written (", *failure, ")."));
  }
  return added;
}

StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName) {
  return AddStudent(folder, typedName, ReadResultFiles(folder));
}

}  // namespace trig
