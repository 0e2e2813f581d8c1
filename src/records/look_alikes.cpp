#include "records/look_alikes.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>

#include "base/text.h"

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

// The listed class of that number; null when there is none.
const ClassEntry* ClassNumbered(const std::vector<Placed<ClassEntry>>& classes, int classNum) {
  for (const Placed<ClassEntry>& each : classes) {
    if (each.entry.classNum == classNum) return &each.entry;
  }
  return nullptr;
}

}  // namespace

std::string NameKey(std::string_view name) {
  constexpr char kNoBreakSpace = '\xA0';
  std::string blanks(name);
  std::ranges::replace(blanks, kNoBreakSpace, ' ');
  return Folded(CollapseSpaces(Trim(blanks)));
}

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

template void DropCopies(std::vector<Placed<StudentEntry>>&, const DataFile&,
                         std::vector<std::string>&);
template void DropCopies(std::vector<Placed<ClassEntry>>&, const DataFile&,
                         std::vector<std::string>&);

void RefuseLookAlikeClasses(Roster& roster, const std::vector<Placed<ClassEntry>>& classes) {
  const auto refuse = [&](const std::vector<const Placed<ClassEntry>*>& sharing,
                          const std::string& why) {
    roster.faults.push_back(why);
    for (const Placed<ClassEntry>* each : sharing) {
      roster.refusedClasses.emplace(each->entry.classNum, why);
    }
  };
  constexpr char kUntil[] = " Their students cannot log in until the teacher gives each class ";
  for (const auto& sharing :
       Sharing(classes, [](const Placed<ClassEntry>& each) { return each.entry.classNum; })) {
    refuse(sharing, Text(NamesAndRecords(sharing, kClassesFile), " have the same class number, ",
                         sharing.front()->entry.classNum,
                         ", and so would each list the other's students, and give them its own "
                         "passing grade.",
                         kUntil, "a number of its own."));
  }
  for (const auto& sharing :
       Sharing(classes, [](const Placed<ClassEntry>& each) { return NameKey(each.entry.name); })) {
    refuse(sharing, Text(NamesAndRecords(sharing, kClassesFile),
                         " have the same name, and so their students could not tell which is "
                         "theirs.",
                         kUntil, "a name of its own."));
  }
}

void RefuseLookAlikeStudents(Roster& roster, const DataFile& file,
                             const std::vector<Placed<StudentEntry>>& students,
                             const std::vector<Placed<ClassEntry>>& classes) {
  const auto inClass = [&](int classNum) {
    const ClassEntry* listedClass = ClassNumbered(classes, classNum);
    return listedClass ? Text("in class ", classNum, ", ", listedClass->name) : "";
  };
  const auto refuse = [&](const std::vector<const Placed<StudentEntry>*>& sharing,
                          const std::string& why) {
    roster.faults.push_back(why);
    for (const Placed<StudentEntry>* student : sharing) {
      roster.refusedStudents.emplace(std::pair(student->entry.classNum, student->entry.studentNum),
                                     why);
    }
  };
  for (const auto& sharing : Sharing(students, [](const Placed<StudentEntry>& each) {
         return std::pair(each.entry.classNum, each.entry.studentNum);
       })) {
    const StudentEntry& first = sharing.front()->entry;
    const std::string where = inClass(first.classNum);
    refuse(sharing, Text(NamesAndRecords(sharing, file), " have the same student number, ",
                         first.studentNum, where.empty() ? "" : ", ", where,
                         ", and so would share every result. They cannot log in until the teacher "
                         "gives each a number of their own."));
  }
  for (const auto& sharing : Sharing(students, [](const Placed<StudentEntry>& each) {
         return std::pair(each.entry.classNum, NameKey(each.entry.name));
       })) {
    const std::string where = inClass(sharing.front()->entry.classNum);
    refuse(
        sharing,
        Text(NamesAndRecords(sharing, file), " have the same name", where.empty() ? "" : " ", where,
             ", and so could not tell which is theirs. They cannot log in until the teacher "
             "gives each a name of their own."));
  }
}

}  // namespace trig
