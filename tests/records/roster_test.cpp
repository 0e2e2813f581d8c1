#include "records/roster.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <optional>

#include "base/text.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "records/formats.h"

namespace trig {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::vector<std::string> Names(const std::vector<StudentEntry>& students) {
  std::vector<std::string> names;
  for (const StudentEntry& student : students) names.push_back(student.name);
  return names;
}

TEST(RosterTest, TheReadableStudentsAreListedAndEachUnreadableRecordIsNamedWithItsText) {
  const TempFolder folder;
  folder.Write("STUDENTS.DAT",
               "Ann Lee              991 "
               "Bo\x01 Ray              992 "
               "                     994 "
               "Ed Ox                99? ");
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

// As the commands of docs/data-files.md write it, for a class with a passing grade of 70%, when
// Bo Chan's number is mistyped as 100:
//
//   student 'Ann Lee' 1 1 ''
//   student 'Bo Chan' 1 100 'secret'
//   student 'Cy Poe' 1 3 'cosine'
//   student 'Di Ross' 1 4 'raisin'
//   student 'Ed Moon' 1 5 'tables'
//
// Bo Chan's record is 32 characters long, and each record after it begins, a character early,
// with the last of the password before it.
constexpr char kMistypedList[] =
    "Ann Lee              0101      "
    "Bo Chan              01100zljyl{"
    "Cy Poe               0103jvzpul"
    "Di Ross              0104yhpzpu"
    "Ed Moon              0105{hislz";

TEST(RosterTest, ARecordOfTheWrongLengthIsNamedAndThoseAfterItAreReadWhereTheyBegin) {
  const TempFolder folder;
  folder.Write("CLASSES.DAT", "Period 1                   07001");
  folder.Write("STUDENTS.DAT", kMistypedList);
  const Roster roster = ReadNetworkRoster(folder.path, 7);
  EXPECT_EQ(Names(roster.students), std::vector<std::string>{"Ann Lee"});
  EXPECT_THAT(
      roster.faults,
      ElementsAre("Record 2 of STUDENTS.DAT cannot be read, since it is 32 characters "
                  "long, not 31: \"Bo Chan              0110*******\".",
                  "Cy Poe, Di Ross and Ed Moon (records 3 to 5 of STUDENTS.DAT) cannot log in "
                  "until STUDENTS.DAT can be read whole."));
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
      // As an editor writes it: a line for each record. Bob Ray's is the first not in step.
      {period1,
       ann + "\r\nBob Ray              0102tjof  \r\n",
       {"Ann Lee"},
       {"STUDENTS.DAT holds line breaks, though its records must follow one another without "
        "them. docs/data-files.md shows how to mend it.",
        "Bob Ray (record 2 of STUDENTS.DAT) cannot log in until STUDENTS.DAT can be read "
        "whole."}},
      // Bo Chan's password is written without the blank after it. It may as well have lost its
      // end to Cy Poe's record, which is named without it.
      {period1,
       ann + "Bo Chan              0102zljyl" + "Cy Poe               0103jvzpul",
       {"Ann Lee"},
       {"Record 2 of STUDENTS.DAT cannot be read, since it is 30 characters long, not 31: "
        "\"Bo Chan              0102*****\".",
        "*y Poe (record 3 of STUDENTS.DAT) cannot log in until STUDENTS.DAT can be read whole."}},
      {period1,
       ann + "Cy Dee               010x      ",
       {"Ann Lee"},
       {"Record 2 of STUDENTS.DAT cannot be read, since its student number is not a number: "
        "\"Cy Dee               010x******\"."}},
      // A name a character short and a password a character long: the student number's last
      // character is the password's first.
      {period1,
       ann + "Cy De               0102jvzpulx",
       {"Ann Lee"},
       {"Record 2 of STUDENTS.DAT cannot be read, since its student number is not a number: "
        "\"Cy De               0102*******\"."}},
      {period1,
       "Ann Lee              991 Bob Ray              992 ",
       {},
       {"STUDENTS.DAT is a list for a single computer: its records are 25 characters long, "
        "without passwords, where a shared folder's are 31. Nobody in it can log in until the "
        "teacher writes it as docs/data-files.md shows."}},
      // Which is told even where another record cannot be read, since the list is in step.
      {period1,
       ann + "Cy Dee               0301      " + Spaces(21) + "0102      ",
       {"Ann Lee"},
       {"Record 3 of STUDENTS.DAT cannot be read, since its name is blank: \"" + Spaces(21) +
            "0102******\".",
        "Cy Dee (record 2 of STUDENTS.DAT) cannot log in, since CLASSES.DAT lists no class 3."}},
      {period1 + "Period 3                   10103",
       ann + "Cy Dee               0301      " + "Di Ng                0401      ",
       {"Ann Lee"},
       {"Record 2 of CLASSES.DAT cannot be read, since its passing grade is above 100: \"Period 3"
        "                   10103\".",
        "Cy Dee (record 2 of STUDENTS.DAT) cannot log in until record 2 of CLASSES.DAT can be "
        "read.",
        "Di Ng (record 3 of STUDENTS.DAT) cannot log in, since CLASSES.DAT lists no class 4."}},
      {std::nullopt,
       ann,
       {},
       {"CLASSES.DAT was not found in " + folder.path.string() +
        ", where the program looks for it."}},
      // Its last record is torn, and may be Bob Ray's class.
      {period1 + "Period 2        ",
       ann + "Bob Ray              0201      ",
       {"Ann Lee"},
       {"Record 2 of CLASSES.DAT cannot be read, since it is 16 characters long, not 32: "
        "\"Period 2        \".",
        "Bob Ray (record 2 of STUDENTS.DAT) cannot log in until CLASSES.DAT can be read whole."}},
      {period1 + "Period 2                   05002\r\n",
       ann + "Bob Ray              0201      ",
       {"Ann Lee", "Bob Ray"},
       {"CLASSES.DAT ends in a line break, after its last record, though its records must follow "
        "one another without them. docs/data-files.md shows how to mend it."}},
      {"\xEF\xBB\xBF" + period1,
       ann,
       {},
       {"CLASSES.DAT begins with a byte-order mark, as a file saved as UTF-8 does. Its text must "
        "be Latin-1, one character to a byte: docs/data-files.md shows how to write the lists.",
        "CLASSES.DAT holds 3 characters before its first record that belong to no record: "
        "\"\xEF\xBB\xBF\"."}},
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
      {period1 + "Period 2                   05001",
       ann,
       {"Ann Lee"},
       {"Period 1 and Period 2 (records 1 and 2 of CLASSES.DAT) have the same class number, 1, and "
        "so would each list the other's students, and give them its own passing grade. Their "
        "students cannot log in until the teacher gives each class a number of its own."}},
      {period1 + "PERIOD  1                  05002",
       ann,
       {"Ann Lee"},
       {"Period 1 and PERIOD  1 (records 1 and 2 of CLASSES.DAT) have the same name, and so their "
        "students could not tell which is theirs. Their students cannot log in until the teacher "
        "gives each class a name of its own."}},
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
    EXPECT_EQ(Names(roster.students), each.listed) << each.students;
    EXPECT_EQ(roster.faults, each.faults) << each.students;
  }
}

// In its place, students can still skip the login.
TEST(RosterTest, AListThatCannotBeReadAtAllIsNamedWithItsFolderAndTheReason) {
  const VirtualHost host;
  const TempFolder folder;
  folder.Write("CLASSES.DAT", "Period 1                   06001");
  folder.Write("STUDENTS.DAT", "Ann Lee              0101      ");
  const std::function<void(const std::filesystem::path&)> makers[] = {
      [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
      [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }};
  for (const auto& make : makers) {
    for (const char* name : {"CLASSES.DAT", "STUDENTS.DAT"}) {
      const std::string before = folder.Read(name);
      std::filesystem::remove(folder.path / name);
      make(folder.path / name);
      const std::string why =
          Text(name, " in ", folder.path.string(), " cannot be read (Not an ordinary file).");
      const Roster network = ReadNetworkRoster(folder.path, 7);
      EXPECT_THAT(network.faults, ElementsAre(why));
      EXPECT_THAT(network.students, testing::IsEmpty());
      if (name == std::string("STUDENTS.DAT")) {
        EXPECT_THAT(ReadSingleUserRoster(folder.path).faults, ElementsAre(why));
      }
      std::filesystem::remove(folder.path / name);
      folder.Write(name, before);
    }
  }
}

// Whoever would be given results that are not theirs is refused; a record written twice is one
// student, who may log in.
TEST(RosterTest, StudentsWhoCouldBeTakenForOthersMayNotLogIn) {
  const TempFolder folder;
  folder.Write("CLASSES.DAT",
               "Period 1                   07001"
               "Period 2                   05001"
               "Period 3                   06003"
               "Period 4                   06004"
               "period 4                   06005");
  folder.Write("STUDENTS.DAT",
               "Ann Lee              0101      "
               "Cy Dee               0301      "
               "Di Ng                0302      "
               "Ed Ox                0303      "
               "di  ng               0304      "
               "Cy Dee               0301      "
               "Li Na                0305      "
               "Lina                 0306      "
               "Fay Orr              0401      ");
  const Roster roster = ReadNetworkRoster(folder.path, 7);
  std::map<std::string, bool> refused;
  for (const StudentEntry& student : roster.students) {
    refused[student.name] = roster.Refusal(student) != nullptr;
  }
  const std::map<std::string, bool> expected = {
      {"Ann Lee", true}, {"Cy Dee", false}, {"Di Ng", true}, {"di  ng", true},
      {"Ed Ox", false},  {"Li Na", false},  {"Lina", false}, {"Fay Orr", true}};
  EXPECT_EQ(refused, expected);
}

// However the list is shifted, by a slip of the keyboard anywhere or by line breaks, and even where
// it is written with commas, as a spreadsheet saves it, no message shows a byte of a password, nor
// gives away its code. The passwords are scrambled into characters that no name holds.
TEST(RosterTest, NoMessageShowsAnyPartOfAPassword) {
  const TempFolder folder;
  folder.Write("CLASSES.DAT", "Period 1                   06001");
  const std::string secrets = "z{|}~\x7F";
  struct Student {
    std::string name, number, password;
  };
  std::vector<Student> students;
  for (int number = 1; number <= 24; ++number) {
    std::string password;
    for (int each = 0; each < 1 + number % 6; ++each) password += secrets[(number + each) % 6];
    students.push_back({Text("Student ", static_cast<char>('A' + number - 1)),
                        Text(number < 10 ? "0" : "", number), password});
  }
  const auto joined = [&](const std::string& lineEnd, std::size_t changed = -1,
                          const std::string& number = "", std::size_t count = 24) {
    std::string list;
    for (std::size_t each = 0; each < count; ++each) {
      const Student& student = students[each];
      const std::string record = Text(Text(student.name, Spaces(21)).substr(0, 21), "01",
                                      each == changed ? number : student.number,
                                      Text(student.password, Spaces(6)).substr(0, 6));
      list += record + lineEnd;
    }
    return list;
  };
  const auto commas = [&](const std::string& quote) {
    std::string list;
    for (const Student& student : students) {
      list += Text(quote, student.name, quote, ",1,", student.number, ",", quote, student.password,
                   quote, "\r\n");
    }
    return list;
  };
  std::vector<std::string> lists = {joined("\r\n"),       joined("\n"),
                                    joined("\r"),         joined("", 3, "4"),
                                    joined("", 3, "100"), joined("", 10, "1000"),
                                    joined(" "),          joined("  ", 10, "1"),
                                    commas(""),           commas("\"")};
  const std::string sound = joined("", -1, "", 6);
  for (std::size_t at = 0; at < sound.size(); ++at) {
    for (const char* slip : {"\n", " ", "0", ","})
      lists.push_back(std::string(sound).insert(at, slip));
    for (std::size_t count : {1, 3}) lists.push_back(std::string(sound).erase(at, count));
  }
  for (const std::string& list : lists) {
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
