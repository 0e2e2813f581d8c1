#include "records/roster.h"

#include <gmock/gmock.h>

#include <optional>

#include "base/text.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "records/formats.h"

namespace trig {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

void ExpectRefused(const TempFolder& folder, std::u32string_view name, const std::string& why) {
  const std::string before = folder.Read("STUDENTS.DAT");
  EXPECT_THAT([&] { AddStudent(folder.path, name); },
              testing::ThrowsMessage<StudentNotAdded>(testing::HasSubstr(why)));
  EXPECT_EQ(folder.Read("STUDENTS.DAT"), before);
}

TEST(RosterTest, NamesAreStoredInLatin1AndListedInOrder) {
  const TempFolder folder;
  AddStudent(folder.path, U"  Zo\u00EB   Abel ");
  AddStudent(folder.path, U"maximiliana von Essen");
  EXPECT_EQ(folder.Read("STUDENTS.DAT"), "Zo\xEB Abel             991 maximiliana von Essen992 ");
  EXPECT_THAT(ReadSingleUserRoster(folder.path).students,
              ElementsAre(FieldsAre("maximiliana von Essen", 99, 2, ""),
                          FieldsAre("Zo\xEB Abel", 99, 1, "")));

  ExpectRefused(folder, U"  ", "type a name");
  ExpectRefused(folder, U"ZO\u00CB ABEL", "already on the list");
  // Which the login would refuse, as a name that could be taken for another.
  ExpectRefused(folder, U"Zo\u00EBAbel", "already on the list");
  ExpectRefused(folder, U"Maximiliana von Essens", "at most 21");
  ExpectRefused(folder, U"\u0141ukasz", "cannot be stored");
  ExpectRefused(folder, U"Ann\tLee", "cannot be stored");
}

TEST(RosterTest, AGapInTheNumbersIsFilledLastAndAHundredthStudentIsRefused) {
  const TempFolder folder;
  std::string list;
  for (int number = 1; number <= 98; ++number) {
    if (number != 40)
      list += Text(Text(number, Spaces(21)).substr(0, 21), 99, Text(number, " ").substr(0, 2));
  }
  folder.Write("STUDENTS.DAT", list);
  EXPECT_EQ(AddStudent(folder.path, U"Ann").studentNum, 99);
  EXPECT_EQ(AddStudent(folder.path, U"Bob").studentNum, 40);
  ExpectRefused(folder, U"Cy", "full");
}

TEST(RosterTest, AListThatCannotBeWrittenIsReported) {
  const VirtualHost host;
  const TempFolder folder;
  std::filesystem::create_directory(folder.path / "STUDENTS.DAT");
  ExpectRefused(folder, U"Ann", "cannot be written");
}

// Ann Lee is number 1, and the names of numbers 2 and 4 cannot be read.
constexpr char kDamagedList[] =
    "Ann Lee              991 "
    "Bo\x01 Ray              992 "
    "                     994 "
    "Ed Ox                99? ";

TEST(RosterTest, ANumberThatAnUnreadableRecordHoldsIsNotGivenAgain) {
  const VirtualHost host;
  const TempFolder folder;
  folder.Write("STUDENTS.DAT", kDamagedList);
  EXPECT_EQ(AddStudent(folder.path, U"Cy Dee").studentNum, 5);
  EXPECT_EQ(folder.Read("STUDENTS.DAT"), kDamagedList + std::string("Cy Dee               995 "));

  // Once 99 is taken, the gaps are filled.
  folder.Write("STUDENTS.DAT", Text("Ann Lee              991 Di Ng                9999",
                                    "Bo\x01 Ray              992 "));
  EXPECT_EQ(AddStudent(folder.path, U"Cy Dee").studentNum, 3);
}

TEST(RosterTest, ANewStudentIsNotGivenTheNumberOfAFormerStudentsResults) {
  const VirtualHost host;
  const TempFolder folder;
  folder.Write("STUDENTS.DAT", "Ann Lee              991 ");
  // Student 4 has left the list, and student 7 of class 1 is another class's.
  folder.Write("RECORDS.DAT", "J599040314260151005005001J501070314260151005005001");
  folder.Write("Diag.dat", Text("J59903031426", std::string(60, 'A')));
  EXPECT_EQ(AddStudent(folder.path, U"Bo Ray").studentNum, 5);
  std::filesystem::remove(folder.path / "STUDENTS.DAT");
  EXPECT_EQ(AddStudent(folder.path, U"Cy Dee").studentNum, 5);

  // When every number has results, the list is not full, but no number is free.
  std::string results;
  for (int number = 1; number <= 99; ++number) {
    results += Text("J599", number < 10 ? "0" : "", number, "0314260151005005001");
  }
  folder.Write("RECORDS.DAT", results);
  ExpectRefused(folder, U"Di Ng", "No student number is free");
}

TEST(RosterTest, TheReadableStudentsAreListedAndEachUnreadableRecordIsNamedWithItsText) {
  const TempFolder folder;
  folder.Write("STUDENTS.DAT", kDamagedList);
  const Roster roster = ReadSingleUserRoster(folder.path);
  EXPECT_THAT(roster.students, ElementsAre(FieldsAre("Ann Lee", 99, 1, "")));
  EXPECT_THAT(
      roster.faults,
      ElementsAre("Record 2 of STUDENTS.DAT cannot be read, since its name holds a control "
                  "character: \"Bo[code 1] Ray              992 \".",
                  "Record 3 of STUDENTS.DAT cannot be read, since its name is blank: \"    "
                  "                 994 \".",
                  "Record 4 of STUDENTS.DAT cannot be read, since its student number is not "
                  "a number: \"Ed Ox                99? \"."));
}

// Nothing is written into it, since where it has line breaks its records are out of step, and a
// torn record would be written over.
TEST(RosterTest, AListThatCannotBeReadWholeIsLeftAsItIs) {
  const VirtualHost host;
  const TempFolder folder;
  const std::pair<std::string, std::string> lists[] = {
      {"Ann Lee              991 \r\nBob Ray            992 ", "holds line breaks"},
      {"Ann Lee              991 \n", "ends in a line break, after its last record"}};
  for (const auto& [list, why] : lists) {
    folder.Write("STUDENTS.DAT", list);
    ExpectRefused(folder, U"Cy Dee", "The name was not added, since STUDENTS.DAT " + why);
  }
}

TEST(RosterTest, TheMistakesLikeliestInTheListsOfASharedFolderAreNamed) {
  const TempFolder folder;
  const std::string period1 = "Period 1                   06001";
  const std::string ann = "Ann Lee              0101      ";
  struct Case {
    std::optional<std::string> classes;
    std::string students;
    std::vector<std::string> listed;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {period1,
       ann + "\r\nBob Ray              0102tjof  \r\n",
       {"Ann Lee"},
       {"STUDENTS.DAT is 66 characters long, which is not a whole number of its 31-character "
        "records.",
        "STUDENTS.DAT holds line breaks, though its records must follow one another without them.",
        "Record 2 of STUDENTS.DAT cannot be read, since its name holds a line break: \"*[line "
        "break]Bob Ray              01******\"."}},
      // A list for a single computer.
      {period1,
       "Ann Lee              991 Bob Ray              992 ",
       {},
       {"STUDENTS.DAT is 50 characters long, which is not a whole number of its 31-character "
        "records.",
        "Record 1 of STUDENTS.DAT cannot be read, since its password holds a character that cannot "
        "be typed: \"Ann Lee              991*******\"."}},
      {period1,
       ann + "Cy Dee               0301      ",
       {"Ann Lee"},
       {"Cy Dee (record 2 of STUDENTS.DAT) cannot log in, since CLASSES.DAT lists no class 3."}},
      {std::nullopt,
       ann,
       {},
       {"CLASSES.DAT was not found in " + folder.path.string() +
        ", where the program looks for it."}},
      {"Period 1                   10101",
       ann,
       {},
       {"Record 1 of CLASSES.DAT cannot be read, since its passing grade is above 100: \"Period 1  "
        "                 10101\"."}},
      // A record one character too long is out of step, and would seem to be in class 0.
      {period1,
       "Ann Lee               0101      ",
       {},
       {"STUDENTS.DAT is 32 characters long, which is not a whole number of its 31-character "
        "records.",
        "Ann Lee (record 1 of STUDENTS.DAT) cannot log in until STUDENTS.DAT can be read whole."}},
      {period1 + "Period 2                   05002\r\n",
       ann + "Bob Ray              0201      ",
       {"Ann Lee", "Bob Ray"},
       {"CLASSES.DAT ends in a line break, after its last record, though its records must follow "
        "one another without them."}},
      {"\xEF\xBB\xBF" + period1,
       ann,
       {},
       {"CLASSES.DAT begins with a byte-order mark, as a file saved as UTF-8 does. Its text must "
        "be Latin-1, one character to a byte: docs/data-files.md shows how to write the lists.",
        "CLASSES.DAT is 35 characters long, which is not a whole number of its 32-character "
        "records.",
        "Record 1 of CLASSES.DAT cannot be read, since its passing grade is not a number: "
        "\"\xEF\xBB\xBFPeriod 1                   06\"."}},
      {period1,
       "Jos\xC3\xA9 D\xC3\xAD"
       "az          0101      ",
       {"Jos\xC3\xA9 D\xC3\xAD"
        "az"},
       {"STUDENTS.DAT was saved as UTF-8, which writes \xE9 as the two characters \xC3\xA9. Its "
        "text must be Latin-1, one character to a byte: docs/data-files.md shows how to write the "
        "lists."}},
      {period1,
       ann + "Bob Ray              0102      " + ann,
       {"Ann Lee", "Bob Ray"},
       {"Records 1 and 3 of STUDENTS.DAT are one record, Ann Lee's, written twice. It is listed "
        "once, and the teacher should delete the copy."}},
      {period1,
       ann + "ANN  LEE             0102      ",
       {"ANN  LEE", "Ann Lee"},
       {"Ann Lee and ANN  LEE (records 1 and 2 of STUDENTS.DAT) have the same name in class 1, "
        "Period 1, and so could not tell which is theirs. They cannot log in until the teacher "
        "gives each a name of their own."}},
      {period1 + "Period 2                   05001",
       ann,
       {"Ann Lee"},
       {"Period 1 and Period 2 (records 1 and 2 of CLASSES.DAT) have the same class number, 1, and "
        "so would each list the other's students, and give them its own passing grade. Their "
        "students cannot log in until the teacher gives each class a number of its own."}},
      {period1,
       ann + "Di Ng                0101      ",
       {"Ann Lee", "Di Ng"},
       {"Ann Lee and Di Ng (records 1 and 2 of STUDENTS.DAT) have the same student number, 1, in "
        "class 1, Period 1, and so would share every result. They cannot log in until the teacher "
        "gives each a number of their own."}},
  };
  for (const Case& each : cases) {
    std::filesystem::remove(folder.path / "CLASSES.DAT");
    if (each.classes) folder.Write("CLASSES.DAT", *each.classes);
    folder.Write("STUDENTS.DAT", each.students);
    const Roster roster = ReadNetworkRoster(folder.path, 7);
    std::vector<std::string> listed;
    for (const StudentEntry& student : roster.students) listed.push_back(student.name);
    EXPECT_EQ(listed, each.listed) << each.students;
    EXPECT_EQ(roster.faults, each.faults) << each.students;
  }
}

// Whoever would be given results that are not theirs is refused; a record written twice is one
// student, who may log in.
TEST(RosterTest, StudentsWhoCouldBeTakenForOthersMayNotLogIn) {
  const TempFolder folder;
  folder.Write("CLASSES.DAT",
               "Period 1                   07001"
               "Period 2                   05001"
               "Period 3                   06003");
  folder.Write("STUDENTS.DAT",
               "Ann Lee              0101      "
               "Cy Dee               0301      "
               "Di Ng                0302      "
               "Ed Ox                0303      "
               "di  ng               0304      "
               "Cy Dee               0301      ");
  const Roster roster = ReadNetworkRoster(folder.path, 7);
  std::map<std::string, bool> refused;
  for (const StudentEntry& student : roster.students) {
    refused[student.name] = roster.Refusal(student) != nullptr;
  }
  const std::map<std::string, bool> expected = {
      {"Ann Lee", true}, {"Cy Dee", false}, {"Di Ng", true}, {"di  ng", true}, {"Ed Ox", false}};
  EXPECT_EQ(refused, expected);
}

// However the list is shifted, no quote shows a byte of a password, nor gives away its code. The
// passwords are scrambled into characters that no name holds.
TEST(RosterTest, NoMessageShowsAnyPartOfAPassword) {
  const TempFolder folder;
  folder.Write("CLASSES.DAT", "Period 1                   06001");
  const std::string secrets = "z{|}~\x7F";
  std::vector<std::string> records;
  for (int number = 1; number <= 24; ++number) {
    std::string password;
    for (int each = 0; each < 1 + number % 6; ++each) password += secrets[(number + each) % 6];
    records.push_back(
        Text(Text("Student ", static_cast<char>('A' + number - 1), Spaces(21)).substr(0, 21), "01",
             number < 10 ? "0" : "", number, Text(password, Spaces(6)).substr(0, 6)));
  }
  const auto joined = [&](const std::string& lineEnd, std::size_t shortened) {
    std::string list;
    for (std::size_t each = 0; each < records.size(); ++each) {
      list += each == shortened ? records[each].substr(1) : records[each];
      list += lineEnd;
    }
    return list;
  };
  for (const std::string& list : {joined("\r\n", -1), joined("\n", -1), joined("\r", -1),
                                  joined("", 3), joined(" ", -1), joined("  ", 10)}) {
    folder.Write("STUDENTS.DAT", list);
    const Roster roster = ReadNetworkRoster(folder.path, 7);
    EXPECT_FALSE(roster.faults.empty());
    for (const std::string& fault : roster.faults) {
      EXPECT_EQ(fault.find_first_of(secrets), fault.npos) << fault;
      EXPECT_THAT(fault, testing::Not(testing::HasSubstr("[code 127]")));
    }
  }
}

// The offsets that docs/data-files.md gives for passwords of any character that can be typed,
// which is any that a name may hold. A password of one character has it first and last.
TEST(RosterTest, PasswordsKeepEveryCharacterJustAtTheOffsetsThatTheDocumentGives) {
  for (int offset = 0; offset <= 255; ++offset) {
    std::string lost;
    for (int code = 0; code <= 0xFF; ++code) {
      if (!IsStorable(code)) continue;
      const std::string password(1, static_cast<char>(code));
      // As the class tools store it: the code raised by the offset, and past 255 from 0 again.
      const std::string field = Text(static_cast<char>(code + offset), Spaces(5));
      const auto student = ParseStudent("Ann Lee              0101" + field, offset);
      if (!student.Readable() ||
          UnscramblePassword(student.entry.scrambledPassword, offset) != password) {
        lost += password;
      }
    }
    const bool promised = (offset >= 1 && offset <= 32) || (offset >= 129 && offset <= 161);
    EXPECT_EQ(lost.empty(), promised) << "offset " << offset << " loses \"" << lost << '"';
  }
}

}  // namespace
}  // namespace trig
