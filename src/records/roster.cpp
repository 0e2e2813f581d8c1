#include "records/roster.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/text.h"
#include "platform/programs.h"
#include "records/file_access.h"

namespace trig {
namespace {

// Read as bytes, a list shows a torn last record too.
constexpr int kAsBytes = 1;

// In capitals, the accented letters too.
std::string Folded(std::string_view name) {
  std::string folded = ToUpper(name);
  for (char& c : folded) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) c = static_cast<char>(code - 0x20);
  }
  return folded;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// A record as a message quotes it: its line breaks and other control characters are named, never
// shown as they are. A password is starred, since anyone can unscramble it.
std::string Visible(const DataFile& file, std::string_view record) {
  std::string shown;
  for (std::size_t at = 0; at < record.size(); ++at) {
    const char c = record[at];
    const bool secret = file.passwordAt > 0 && std::cmp_greater_equal(at, file.passwordAt);
    if (c == '\r' || c == '\n') {
      shown += "[line break]";
      if (c == '\r' && record.substr(at + 1).starts_with('\n')) ++at;
    } else if (!IsStorable(CharCode(c))) {
      shown += Text("[code ", CharCode(c), "]");
    } else {
      shown += secret ? '*' : c;
    }
  }
  return Quoted(shown);
}

// "Ann, Bob and Cy".
std::string Listing(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index > 0) text += index + 1 == items.size() ? " and " : ", ";
    text += items[index];
  }
  return text;
}

template <typename Entry>
using Parser = std::function<Parsed<Entry>(std::string_view record)>;

const Parser<StudentEntry> kParseSingleUserStudent = [](std::string_view record) {
  return ParseStudent(record);
};

// A list's whole records in the order of its file, and why it cannot be read whole, if it cannot:
// each reason follows the file's name in a sentence.
template <typename Entry>
struct List {
  std::vector<Parsed<Entry>> records;
  std::vector<std::string> flaws;
};

template <typename Entry>
List<Entry> Examine(const DataFile& file, std::string_view bytes, const Parser<Entry>& parse) {
  List<Entry> list;
  const std::size_t torn = bytes.size() % file.recordLength;
  bool lineBreaks = false;
  EachRecord(file, [&](std::string_view record) {
    list.records.push_back(parse(record));
    lineBreaks |= !list.records.back().Readable() && HasLineBreak(record);
  })(bytes.substr(0, bytes.size() - torn));
  if (torn != 0) {
    list.flaws.push_back(Text("is ", bytes.size(),
                              " characters long, which is not a whole number of its ",
                              file.recordLength, "-character records"));
  }
  if (lineBreaks) {
    list.flaws.emplace_back(
        "holds line breaks, though its records must follow one another without them");
  }
  return list;
}

// The whole file; nothing when it is missing.
std::optional<std::string> ReadBytes(const std::filesystem::path& folder, const DataFile& file) {
  std::string bytes;
  ReadOrEnd(folder, file, [&] {
    bytes.clear();
    ReadRecords(folder / file.name, kAsBytes, [&](std::string_view some) { bytes += some; });
  });
  std::error_code unknown;
  if (bytes.empty() && !std::filesystem::exists(folder / file.name, unknown)) return {};
  return bytes;
}

// An entry that could be read, and the place of its record in the file, from 1.
template <typename Entry>
struct Placed {
  Entry entry;
  std::int64_t place;
};

enum class Presence { Optional, Required };

// The entries that can be read, in the order of the file. The faults of the list join `faults`.
template <typename Entry>
std::vector<Placed<Entry>> ReadList(const std::filesystem::path& folder, const DataFile& file,
                                    const Parser<Entry>& parse, Presence presence,
                                    std::vector<std::string>& faults) {
  const std::optional<std::string> bytes = ReadBytes(folder, file);
  if (presence == Presence::Required && !bytes) {
    faults.push_back(Text(file.name, " was not found in ", FolderName(folder),
                          ", where the program looks for it."));
  } else if (presence == Presence::Required && bytes->empty()) {
    faults.push_back(Text(file.name, " in ", FolderName(folder), " is empty."));
  }
  if (!bytes) return {};
  const List<Entry> list = Examine(file, *bytes, parse);
  for (const std::string& flaw : list.flaws) faults.push_back(Text(file.name, " ", flaw, "."));
  std::vector<Placed<Entry>> entries;
  for (std::int64_t place = 1; const Parsed<Entry>& record : list.records) {
    if (record.Readable()) {
      entries.push_back({record.entry, place});
    } else {
      const std::string_view text =
          std::string_view(*bytes).substr((place - 1) * file.recordLength, file.recordLength);
      faults.push_back(Text("Record ", place, " of ", file.name, " cannot be read, since ",
                            record.fault, ": ", Visible(file, text), "."));
    }
    ++place;
  }
  return entries;
}

// The listed class of that number; null when there is none.
const ClassEntry* ClassNumbered(const std::vector<Placed<ClassEntry>>& classes, int classNum) {
  for (const Placed<ClassEntry>& each : classes) {
    if (each.entry.classNum == classNum) return &each.entry;
  }
  return nullptr;
}

template <typename Entry>
std::vector<Entry> ByName(const std::vector<Placed<Entry>>& placed) {
  std::vector<Entry> entries;
  for (const Placed<Entry>& each : placed) entries.push_back(each.entry);
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return Folded(entry.name); });
  return entries;
}

// Students with one number in one class would be given each other's results.
void NoteSharedNumbers(Roster& roster, const DataFile& file,
                       const std::vector<Placed<StudentEntry>>& listed,
                       const std::vector<Placed<ClassEntry>>& classes) {
  std::map<std::pair<int, int>, std::vector<const Placed<StudentEntry>*>> byNumber;
  for (const Placed<StudentEntry>& student : listed) {
    byNumber[{student.entry.classNum, student.entry.studentNum}].push_back(&student);
  }
  for (const auto& [number, sharing] : byNumber) {
    if (sharing.size() < 2) continue;
    const auto [classNum, studentNum] = number;
    std::vector<std::string> names, places;
    for (const Placed<StudentEntry>* student : sharing) {
      names.push_back(student->entry.name);
      places.push_back(NumToStr(student->place));
    }
    const ClassEntry* listedClass = ClassNumbered(classes, classNum);
    const std::string inClass =
        listedClass ? Text(", in class ", classNum, ", ", listedClass->name) : "";
    const std::string why =
        Text(Listing(names), " (records ", Listing(places), " of ", file.name,
             ") have the same student number, ", studentNum, inClass,
             ", and so would share every result. They cannot log in until the teacher gives each a "
             "number of their own.");
    roster.faults.push_back(why);
    roster.sharedNumbers.emplace(number, why);
  }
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
int FreeStudentNum(const std::vector<int>& taken) {
  int highest = 0;
  for (const int number : taken) highest = std::max(highest, number);
  if (highest < kMaxStudentNum) return highest + 1;
  for (int number = 1; number < kMaxStudentNum; ++number) {
    if (std::ranges::count(taken, number) == 0) return number;
  }
  throw StudentNotAdded(Text("The list is full: it has room for ", kMaxStudentNum, " students."));
}

StudentEntry AppendStudent(LockedFile& file, const std::string& name) {
  const DataFile& list = kSingleUserStudentsFile;
  std::string bytes;
  file.Read([&bytes](std::string_view some) { bytes += some; });
  const List<StudentEntry> students = Examine(list, bytes, kParseSingleUserStudent);
  if (!students.flaws.empty()) {
    throw StudentNotAdded(Text("The name was not added, since ", list.name, " ",
                               students.flaws.front(),
                               ". A list that cannot be read whole is left as it is. Please tell "
                               "your teacher."));
  }
  std::vector<int> taken;
  for (const Parsed<StudentEntry>& student : students.records) {
    if (student.Readable() && Folded(student.entry.name) == Folded(name)) {
      throw StudentNotAdded(student.entry.name + " is already on the list.");
    }
    if (student.entry.studentNum != kUnreadable) taken.push_back(student.entry.studentNum);
  }
  const StudentEntry added{.name = name, .studentNum = FreeStudentNum(taken)};
  file.Append(FormatSingleUserStudent(added));
  return added;
}

}  // namespace

Roster ReadSingleUserRoster(const std::filesystem::path& folder) {
  Roster roster;
  std::vector<Placed<StudentEntry>> students = ReadList(
      folder, kSingleUserStudentsFile, kParseSingleUserStudent, Presence::Optional, roster.faults);
  for (Placed<StudentEntry>& student : students) student.entry.classNum = kSingleUserClassNum;
  NoteSharedNumbers(roster, kSingleUserStudentsFile, students, {});
  roster.students = ByName(students);
  return roster;
}

Roster ReadNetworkRoster(const std::filesystem::path& folder, int passwordOffset) {
  Roster roster;
  const std::vector<Placed<ClassEntry>> classes =
      ReadList<ClassEntry>(folder, kClassesFile, ParseClass, Presence::Required, roster.faults);
  const std::vector<Placed<StudentEntry>> students = ReadList<StudentEntry>(
      folder, kNetworkStudentsFile,
      [passwordOffset](std::string_view record) { return ParseStudent(record, passwordOffset); },
      Presence::Required, roster.faults);
  std::vector<Placed<StudentEntry>> listed;
  for (const Placed<StudentEntry>& student : students) {
    if (ClassNumbered(classes, student.entry.classNum)) {
      listed.push_back(student);
    } else if (!classes.empty()) {
      roster.faults.push_back(Text(student.entry.name, " (record ", student.place, " of ",
                                   kNetworkStudentsFile.name, ") cannot log in, since ",
                                   kClassesFile.name, " lists no class ", student.entry.classNum,
                                   "."));
    }
  }
  NoteSharedNumbers(roster, kNetworkStudentsFile, listed, classes);
  roster.classes = ByName(classes);
  roster.students = ByName(listed);
  return roster;
}

StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName) {
  const std::string name = StorableName(typedName);
  const DataFile& list = kSingleUserStudentsFile;
  StudentEntry added;
  const auto failure = KeepTrying(kBriefPatience, [&] {
    LockedFile file(folder / list.name, kAsBytes);
    added = AppendStudent(file, name);
  });
  if (failure) {
    throw StudentNotAdded(Text("The name was not added, because ", list.name,
                               " in the program's folder cannot be written (", *failure, ")."));
  }
  return added;
}

}  // namespace trig
