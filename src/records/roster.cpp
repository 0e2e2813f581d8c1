#include "records/roster.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "platform/programs.h"
#include "records/list_reading.h"
#include "records/look_alikes.h"

namespace trig {
namespace {

// The entries of a list that the login takes, and what it knows of the others.
template <typename Entry>
struct Listed {
  // In step and readable, once each, in the order of the file.
  std::vector<Placed<Entry>> entries;
  // Readable, but beyond where the list is out of step, so that they may be misread.
  std::vector<Placed<Entry>> outOfStep;
  // In step, but not readable: as much of each as could be read.
  std::vector<Placed<Entry>> unreadable;
  // No entry can be in a record that was not read, or read from the wrong place.
  bool recordsInStep = true;
};

enum class Presence { Optional, Required };

// The list, once it is found and can be read; otherwise the teacher is told, where they need to be.
template <typename Entry>
std::optional<ListReading> ReadList(const std::filesystem::path& folder,
                                    const ListLayout<Entry>& layout, Presence presence,
                                    std::vector<std::string>& faults) {
  const char* const name = layout.file.name;
  ListFile list = ReadListFile(folder, layout);
  if (list.failure) {
    faults.push_back(
        Text(name, " in ", FolderName(folder), " cannot be read (", *list.failure, ")."));
  } else if (presence == Presence::Required && !list.reading) {
    faults.push_back(
        Text(name, " was not found in ", FolderName(folder), ", where the program looks for it."));
  } else if (presence == Presence::Required && list.reading->Bytes().empty()) {
    faults.push_back(Text(name, " in ", FolderName(folder), " is empty."));
  }
  return std::move(list.reading);
}

// Each fault of the list joins `faults`, in the order of the file.
template <typename Entry>
Listed<Entry> Take(const ListReading& list, const ListLayout<Entry>& layout,
                   std::vector<std::string>& faults) {
  if (auto encoding = list.EncodingFault()) faults.push_back(std::move(*encoding));
  if (auto lineBreaks = list.LineBreakFault()) faults.push_back(std::move(*lineBreaks));
  Listed<Entry> listed{.recordsInStep = list.RecordsInStep()};
  for (const ListPiece& piece : list.Pieces()) {
    if (auto fault = list.FaultOf(piece)) faults.push_back(std::move(*fault));
    if (piece.kind != ListPiece::Kind::Record) continue;
    Parsed<Entry> parsed = layout.parse(list.BytesOf(piece));
    Placed<Entry> placed{std::move(parsed.entry), piece.place, std::string(list.BytesOf(piece))};
    if (!parsed.Readable()) {
      faults.push_back(Text("Record ", piece.place, " of ", layout.file.name,
                            " cannot be read, since ", parsed.fault, ": ", list.Quote(piece), "."));
      if (piece.inStep) listed.unreadable.push_back(std::move(placed));
    } else if (piece.inStep) {
      listed.entries.push_back(std::move(placed));
    } else {
      // A record begins with its name, which is only named.
      placed.entry.name = list.Shown(piece, placed.entry.name.size());
      listed.outOfStep.push_back(std::move(placed));
    }
  }
  DropCopies(listed.entries, layout.file, faults);
  return listed;
}

template <typename Entry>
std::vector<Entry> ByName(const std::vector<Placed<Entry>>& placed) {
  std::vector<Entry> entries;
  for (const Placed<Entry>& each : placed) entries.push_back(each.entry);
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return NameKey(entry.name); });
  return entries;
}

// Students who cannot log in, grouped by why, in the order in which they are first met. Each
// reason follows "cannot log in".
class Unlisted {
 public:
  void Add(const Placed<StudentEntry>& student, std::string why) {
    auto group = std::ranges::find(groups_, why, &Group::why);
    if (group == groups_.end()) group = groups_.insert(groups_.end(), {std::move(why), {}});
    group->students.push_back(&student);
  }

  void Report(const DataFile& file, std::vector<std::string>& faults) const {
    for (const auto& [why, students] : groups_) {
      faults.push_back(Text(NamesAndRecords(students, file), " cannot log in", why, "."));
    }
  }

 private:
  struct Group {
    std::string why;
    std::vector<const Placed<StudentEntry>*> students;
  };
  std::vector<Group> groups_;
};

// A record beyond where the list is out of step may have been misread, and give a student
// another's place.
void NameOutOfStep(const Listed<StudentEntry>& students, const DataFile& file, Unlisted& unlisted) {
  for (const Placed<StudentEntry>& student : students.outOfStep) {
    unlisted.Add(student, Text(" until ", file.name, " can be read whole"));
  }
}

// Why a student whose class is not listed may not log in. A class that seems to be missing may
// be in a record that cannot be read, or out of step.
std::string WhyNoClass(const Listed<ClassEntry>& classes, int classNum) {
  if (!classes.recordsInStep) return Text(" until ", kClassesFile.name, " can be read whole");
  for (const Placed<ClassEntry>& unreadable : classes.unreadable) {
    if (unreadable.entry.classNum == classNum) {
      return Text(" until record ", unreadable.place, " of ", kClassesFile.name, " can be read");
    }
  }
  return Text(", since ", kClassesFile.name, " lists no class ", classNum);
}

// A list made at a single computer has records of its own length, none of them with a password,
// and every one of class 99.
bool IsSingleUserList(const ListReading& list) {
  const ListLayout<StudentEntry> singleUser = SingleUserStudentsList();
  const ListReading asSingleUser(singleUser, list.Bytes());
  return !asSingleUser.Pieces().empty() && asSingleUser.Whole() &&
         std::ranges::all_of(asSingleUser.Pieces(), [&](const ListPiece& piece) {
           const Parsed<StudentEntry> student = singleUser.parse(asSingleUser.BytesOf(piece));
           return student.Readable() && student.entry.classNum == kSingleUserClassNum;
         });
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
  const ListLayout<StudentEntry> layout = SingleUserStudentsList();
  Listed<StudentEntry> students;
  if (const auto list = ReadList(folder, layout, Presence::Optional, roster.faults)) {
    students = Take(*list, layout, roster.faults);
  }
  for (Placed<StudentEntry>& student : students.entries) {
    student.entry.classNum = kSingleUserClassNum;
  }
  Unlisted unlisted;
  NameOutOfStep(students, layout.file, unlisted);
  unlisted.Report(layout.file, roster.faults);
  RefuseLookAlikeStudents(roster, layout.file, students.entries, {});
  roster.students = ByName(students.entries);
  return roster;
}

Roster ReadNetworkRoster(const std::filesystem::path& folder, int passwordOffset) {
  Roster roster;
  const ListLayout<ClassEntry> classLayout = ClassesList();
  Listed<ClassEntry> classes;
  if (const auto list = ReadList(folder, classLayout, Presence::Required, roster.faults)) {
    classes = Take(*list, classLayout, roster.faults);
  }
  RefuseLookAlikeClasses(roster, classes.entries);

  const ListLayout<StudentEntry> layout = NetworkStudentsList(passwordOffset);
  Listed<StudentEntry> students;
  if (const auto list = ReadList(folder, layout, Presence::Required, roster.faults)) {
    if (IsSingleUserList(*list)) {
      roster.faults.push_back(Text(
          layout.file.name, " is a list for a single computer: its records are ",
          kSingleUserStudentsFile.recordLength,
          " characters long, without passwords, where a "
          "shared folder's are ",
          layout.file.recordLength,
          ". Nobody in it can log in until the teacher writes it as docs/data-files.md shows."));
    } else {
      students = Take(*list, layout, roster.faults);
    }
  }
  Unlisted unlisted;
  NameOutOfStep(students, layout.file, unlisted);
  std::vector<Placed<StudentEntry>> listed;
  for (const Placed<StudentEntry>& student : students.entries) {
    if (std::ranges::find(classes.entries, student.entry.classNum,
                          [](const Placed<ClassEntry>& each) { return each.entry.classNum; }) !=
        classes.entries.end()) {
      listed.push_back(student);
    } else if (!classes.entries.empty()) {
      unlisted.Add(student, WhyNoClass(classes, student.entry.classNum));
    }
  }
  unlisted.Report(layout.file, roster.faults);
  RefuseLookAlikeStudents(roster, layout.file, listed, classes.entries);
  roster.classes = ByName(classes.entries);
  roster.students = ByName(listed);
  return roster;
}

}  // namespace trig
