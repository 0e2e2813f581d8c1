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

// A network student's class and student number, which the password follows.
constexpr std::size_t kNumbersWidth = 4;

// In capitals, the accented letters too.
std::string Folded(std::string_view name) {
  std::string folded = ToUpper(name);
  for (char& c : folded) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) c = static_cast<char>(code - 0x20);
  }
  return folded;
}

// Names that a student choosing theirs from a list would take for one name.
std::string Alike(std::string_view name) { return StripChars(Folded(name), " "); }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two fields of two digits, either of which may be padded with a blank.
bool AreNumbers(std::string_view field) {
  const auto isNumberChar = [](char c) { return IsDigit(c) || c == ' '; };
  return field.size() == kNumbersWidth && std::ranges::all_of(field, isNumberChar) &&
         (IsDigit(field[0]) || IsDigit(field[1])) && (IsDigit(field[2]) || IsDigit(field[3]));
}

// Whether the byte at `at` may be part of a password. Where the records are out of step, through
// line breaks or a record of the wrong length, a password lies elsewhere than its record says, so
// the bytes after any class and student number count as one too.
bool MayBePassword(const DataFile& file, std::string_view bytes, std::size_t at) {
  if (file.passwordAt == 0) return false;
  const auto recordLength = static_cast<std::size_t>(file.recordLength);
  const auto passwordAt = static_cast<std::size_t>(file.passwordAt);
  if (at % recordLength >= passwordAt) return true;
  const std::size_t passwordLength = recordLength - passwordAt;
  for (std::size_t back = 0; back < passwordLength; ++back) {
    if (at >= back + kNumbersWidth &&
        AreNumbers(bytes.substr(at - back - kNumbersWidth, kNumbersWidth))) {
      return true;
    }
  }
  return false;
}

// Part of a list as a message quotes it: its line breaks and other control characters are named,
// never shown as they are. What may be a password is starred, since anyone can unscramble it.
std::string Visible(const DataFile& file, std::string_view bytes, std::size_t from,
                    std::size_t count) {
  std::string shown;
  const std::size_t end = std::min(bytes.size(), from + count);
  for (std::size_t at = from; at < end; ++at) {
    const char c = bytes[at];
    if (MayBePassword(file, bytes, at)) {
      shown += '*';
    } else if (IsLineBreak(c)) {
      shown += "[line break]";
      const bool windowsLineEnd = c == '\r' && at + 1 < end && bytes[at + 1] == '\n';
      if (windowsLineEnd && !MayBePassword(file, bytes, at + 1)) ++at;
    } else if (!IsStorable(CharCode(c))) {
      shown += Text("[code ", CharCode(c), "]");
    } else {
      shown += c;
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

// How a sentence says that the list was saved as UTF-8, where it was: what follows the file's
// name. Passwords are passed over, since one may look like UTF-8 by chance.
std::optional<std::string> SavedAsUtf8(const DataFile& file, std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr char kHowToMend[] =
      ". Its text must be Latin-1, one character to a byte: docs/data-files.md shows how to write "
      "the lists";
  if (bytes.starts_with(kByteOrderMark)) {
    return Text("begins with a byte-order mark, as a file saved as UTF-8 does", kHowToMend);
  }
  const auto isFollower = [](char c) { return (CharCode(c) & 0xC0) == 0x80; };
  for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
    const int lead = CharCode(bytes[at]);
    const std::size_t followers = lead >= 0xC2 && lead <= 0xDF   ? 1
                                  : lead >= 0xE0 && lead <= 0xEF ? 2
                                  : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                                 : 0;
    if (followers == 0 || at + followers >= bytes.size()) continue;
    const std::string_view written = bytes.substr(at, followers + 1);
    if (!std::ranges::all_of(written.substr(1), isFollower)) continue;
    bool secret = false;
    for (std::size_t each = at; each <= at + followers; ++each) {
      secret |= MayBePassword(file, bytes, each);
    }
    if (secret) continue;
    const int character = (lead & 0x1F) << 6 | (CharCode(written[1]) & 0x3F);
    if (followers == 1 && IsStorable(character) &&
        std::ranges::all_of(written, [](char c) { return IsStorable(CharCode(c)); })) {
      return Text("was saved as UTF-8, which writes ", static_cast<char>(character),
                  " as the two characters ", written, kHowToMend);
    }
    return Text("was saved as UTF-8, which writes some characters as two or more", kHowToMend);
  }
  return {};
}

template <typename Entry>
using Parser = std::function<Parsed<Entry>(std::string_view record)>;

const Parser<StudentEntry> kParseSingleUserStudent = [](std::string_view record) {
  return ParseStudent(record);
};

// A list's whole records in the order of its file, and why its records are out of step, if they
// may be: each reason follows the file's name in a sentence.
template <typename Entry>
struct List {
  std::vector<Parsed<Entry>> records;
  std::vector<std::string> flaws;
};

template <typename Entry>
List<Entry> Examine(const DataFile& file, std::string_view bytes, const Parser<Entry>& parse) {
  List<Entry> list;
  const std::size_t torn = bytes.size() % file.recordLength;
  const std::string_view tail = bytes.substr(bytes.size() - torn);
  bool lineBreaks = false;
  EachRecord(file, [&](std::string_view record) {
    list.records.push_back(parse(record));
    lineBreaks |= !list.records.back().Readable() && HoldsLineBreak(record);
  })(bytes.substr(0, bytes.size() - torn));
  if (const auto utf8 = SavedAsUtf8(file, bytes)) list.flaws.push_back(*utf8);
  // As a text editor leaves a list that is otherwise sound.
  const bool endsInLineBreak = !tail.empty() && std::ranges::all_of(tail, IsLineBreak);
  if (endsInLineBreak && !lineBreaks) {
    list.flaws.emplace_back(
        "ends in a line break, after its last record, though its records must follow one another "
        "without them");
    return list;
  }
  if (torn != 0) {
    list.flaws.push_back(Text("is ", bytes.size(),
                              " characters long, which is not a whole number of its ",
                              file.recordLength, "-character records"));
  }
  if (lineBreaks || HoldsLineBreak(tail)) {
    list.flaws.emplace_back(kHoldsLineBreaks);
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

// An entry that could be read, the place of its record in the file, from 1, and the record.
template <typename Entry>
struct Placed {
  Entry entry;
  std::int64_t place;
  std::string record;
};

// The entries of a list that can be read, in the order of the file, once each.
template <typename Entry>
struct Listed {
  std::vector<Placed<Entry>> entries;
  // No record is out of step, or holds another's field, and each can be read.
  bool whole = true;
};

enum class Presence { Optional, Required };

// "Ann Lee and Di Ng (records 1 and 2 of STUDENTS.DAT)".
template <typename Entry>
std::string NamesAndRecords(const std::vector<const Placed<Entry>*>& group, const DataFile& file) {
  std::vector<std::string> names, places;
  for (const Placed<Entry>* each : group) {
    names.push_back(each->entry.name);
    places.push_back(NumToStr(each->place));
  }
  return Text(Listing(names), " (records ", Listing(places), " of ", file.name, ")");
}

// The entries that agree in their key, in groups of two or more, each in the order of the file.
template <typename Entry, typename KeyOf>
std::vector<std::vector<const Placed<Entry>*>> Sharing(const std::vector<Placed<Entry>>& entries,
                                                       KeyOf keyOf) {
  std::map<std::invoke_result_t<KeyOf, const Placed<Entry>&>, std::vector<const Placed<Entry>*>>
      byKey;
  std::vector<const std::vector<const Placed<Entry>*>*> inOrder;
  for (const Placed<Entry>& each : entries) {
    auto& group = byKey[keyOf(each)];
    if (group.empty()) inOrder.push_back(&group);
    group.push_back(&each);
  }
  std::vector<std::vector<const Placed<Entry>*>> shared;
  for (const auto* group : inOrder) {
    if (group->size() > 1) shared.push_back(*group);
  }
  return shared;
}

// A record written twice is one entry, listed once.
template <typename Entry>
void DropCopies(std::vector<Placed<Entry>>& entries, const DataFile& file,
                std::vector<std::string>& faults) {
  std::vector<std::int64_t> copies;
  for (const auto& same : Sharing(entries, [](const Placed<Entry>& each) { return each.record; })) {
    std::vector<std::string> places;
    for (const Placed<Entry>* each : same) places.push_back(NumToStr(each->place));
    const bool twice = same.size() == 2;
    faults.push_back(Text(
        "Records ", Listing(places), " of ", file.name, " are one record, ",
        same.front()->entry.name, "'s, written ", twice ? "twice" : Text(same.size(), " times"),
        ". It is listed once, and the teacher should delete the ", twice ? "copy" : "copies", "."));
    for (std::size_t each = 1; each < same.size(); ++each) copies.push_back(same[each]->place);
  }
  std::erase_if(entries, [&](const Placed<Entry>& each) {
    return std::ranges::count(copies, each.place) != 0;
  });
}

// The entries that can be read. The faults of the list join `faults`.
template <typename Entry>
Listed<Entry> ReadList(const std::filesystem::path& folder, const DataFile& file,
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
  Listed<Entry> listed{.whole = list.flaws.empty()};
  for (std::int64_t place = 1; const Parsed<Entry>& record : list.records) {
    const std::size_t at = (place - 1) * file.recordLength;
    if (record.Readable()) {
      listed.entries.push_back({record.entry, place, bytes->substr(at, file.recordLength)});
    } else {
      listed.whole = false;
      faults.push_back(Text("Record ", place, " of ", file.name, " cannot be read, since ",
                            record.fault, ": ", Visible(file, *bytes, at, file.recordLength), "."));
    }
    ++place;
  }
  DropCopies(listed.entries, file, faults);
  return listed;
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

// Two classes of one number would each list the other's students, under its own passing grade.
void NoteSharedClassNumbers(Roster& roster, const std::vector<Placed<ClassEntry>>& classes) {
  for (const auto& sharing :
       Sharing(classes, [](const Placed<ClassEntry>& each) { return each.entry.classNum; })) {
    const std::string why = Text(
        NamesAndRecords(sharing, kClassesFile), " have the same class number, ",
        sharing.front()->entry.classNum,
        ", and so would each list the other's students, and give them its own passing grade. "
        "Their students cannot log in until the teacher gives each class a number of its own.");
    roster.faults.push_back(why);
    roster.refusedClasses.emplace(sharing.front()->entry.classNum, why);
  }
}

// Students with one number in one class would be given each other's results, and students with one
// name could not tell which is theirs.
void NoteSharedStudents(Roster& roster, const DataFile& file,
                        const std::vector<Placed<StudentEntry>>& listed,
                        const std::vector<Placed<ClassEntry>>& classes) {
  const auto inClass = [&](int classNum) {
    const ClassEntry* listedClass = ClassNumbered(classes, classNum);
    return listedClass ? Text(", in class ", classNum, ", ", listedClass->name) : "";
  };
  const auto refuse = [&](const std::vector<const Placed<StudentEntry>*>& sharing,
                          const std::string& why) {
    roster.faults.push_back(why);
    for (const Placed<StudentEntry>* student : sharing) {
      roster.refusedStudents.emplace(std::pair(student->entry.classNum, student->entry.studentNum),
                                     why);
    }
  };
  for (const auto& sharing : Sharing(listed, [](const Placed<StudentEntry>& each) {
         return std::pair(each.entry.classNum, each.entry.studentNum);
       })) {
    const StudentEntry& first = sharing.front()->entry;
    refuse(sharing, Text(NamesAndRecords(sharing, file), " have the same student number, ",
                         first.studentNum, inClass(first.classNum),
                         ", and so would share every result. They cannot log in until the teacher "
                         "gives each a number of their own."));
  }
  for (const auto& sharing : Sharing(listed, [](const Placed<StudentEntry>& each) {
         return std::pair(each.entry.classNum, Alike(each.entry.name));
       })) {
    const int classNum = sharing.front()->entry.classNum;
    const std::string where = inClass(classNum);
    refuse(sharing,
           Text(NamesAndRecords(sharing, file), " have the same name",
                where.empty() ? "" : where.substr(1),
                ", and so could not tell which is theirs. They cannot log in until the teacher "
                "gives each a name of their own."));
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
             kMaxStudentNum, ". Please tell your teacher."));
  }
  throw StudentNotAdded(Text("The list is full: it has room for ", kMaxStudentNum, " students."));
}

StudentEntry AppendStudent(LockedFile& file, const std::string& name,
                           const std::vector<int>& numbersInResults) {
  const DataFile& list = kSingleUserStudentsFile;
  std::string bytes;
  file.ReadFrom(0, [&bytes](std::string_view some) { bytes += some; });
  const List<StudentEntry> students = Examine(list, bytes, kParseSingleUserStudent);
  if (!students.flaws.empty()) {
    throw StudentNotAdded(Text("The name was not added, since ", list.name, " ",
                               students.flaws.front(),
                               ". A list that cannot be read whole is left as it is. Please tell "
                               "your teacher."));
  }
  std::vector<int> taken;
  for (const Parsed<StudentEntry>& student : students.records) {
    if (student.Readable() && Alike(student.entry.name) == Alike(name)) {
      throw StudentNotAdded(student.entry.name + " is already on the list.");
    }
    if (student.entry.studentNum != kUnreadable) taken.push_back(student.entry.studentNum);
  }
  const StudentEntry added{.name = name, .studentNum = FreeStudentNum(taken, numbersInResults)};
  file.Append(FormatSingleUserStudent(added));
  return added;
}

}  // namespace

const std::string* Roster::Refusal(const StudentEntry& student) const {
  if (const auto found = refusedClasses.find(student.classNum); found != refusedClasses.end()) {
    return &found->second;
  }
  const auto found = refusedStudents.find({student.classNum, student.studentNum});
  return found == refusedStudents.end() ? nullptr : &found->second;
}

Roster ReadSingleUserRoster(const std::filesystem::path& folder) {
  Roster roster;
  Listed<StudentEntry> students = ReadList(folder, kSingleUserStudentsFile, kParseSingleUserStudent,
                                           Presence::Optional, roster.faults);
  for (Placed<StudentEntry>& student : students.entries) {
    student.entry.classNum = kSingleUserClassNum;
  }
  NoteSharedStudents(roster, kSingleUserStudentsFile, students.entries, {});
  roster.students = ByName(students.entries);
  return roster;
}

Roster ReadNetworkRoster(const std::filesystem::path& folder, int passwordOffset) {
  Roster roster;
  const Listed<ClassEntry> classes =
      ReadList<ClassEntry>(folder, kClassesFile, ParseClass, Presence::Required, roster.faults);
  NoteSharedClassNumbers(roster, classes.entries);
  const Listed<StudentEntry> students = ReadList<StudentEntry>(
      folder, kNetworkStudentsFile,
      [passwordOffset](std::string_view record) { return ParseStudent(record, passwordOffset); },
      Presence::Required, roster.faults);
  // A class that seems to be missing may be in a record that cannot be read, and a class number
  // may have been read from another field.
  std::vector<std::string> untrusted;
  if (!classes.whole) untrusted.emplace_back(kClassesFile.name);
  if (!students.whole) untrusted.emplace_back(kNetworkStudentsFile.name);
  std::vector<Placed<StudentEntry>> listed;
  for (const Placed<StudentEntry>& student : students.entries) {
    if (ClassNumbered(classes.entries, student.entry.classNum)) {
      listed.push_back(student);
    } else if (!classes.entries.empty()) {
      const std::string who = Text(student.entry.name, " (record ", student.place, " of ",
                                   kNetworkStudentsFile.name, ") cannot log in");
      roster.faults.push_back(
          untrusted.empty() ? Text(who, ", since ", kClassesFile.name, " lists no class ",
                                   student.entry.classNum, ".")
                            : Text(who, " until ", Listing(untrusted), " can be read whole."));
    }
  }
  NoteSharedStudents(roster, kNetworkStudentsFile, listed, classes.entries);
  roster.classes = ByName(classes.entries);
  roster.students = ByName(listed);
  return roster;
}

StudentEntry AddStudent(const std::filesystem::path& folder, std::u32string_view typedName,
                        const ResultFiles& results) {
  const std::string name = StorableName(typedName);
  const std::vector<int> numbersInResults = NumbersInResults(results);
  const DataFile& list = kSingleUserStudentsFile;
  StudentEntry added;
  const auto failure = KeepTrying(kBriefPatience, [&] {
    LockedFile file(folder / list.name, kAsBytes);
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
