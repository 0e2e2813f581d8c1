#include "records/roster.h"

#include <gmock/gmock.h>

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
  EXPECT_THAT(ReadSingleUserStudents(folder.path),
              ElementsAre(FieldsAre("maximiliana von Essen", 99, 2, ""),
                          FieldsAre("Zo\xEB Abel", 99, 1, "")));

  ExpectRefused(folder, U"  ", "type a name");
  ExpectRefused(folder, U"ZO\u00CB ABEL", "already on the list");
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
      const auto student = ParseStudent("Ann Lee              0101" + field);
      if (!student || UnscramblePassword(student->scrambledPassword, offset) != password) {
        lost += password;
      }
    }
    const bool promised = (offset >= 1 && offset <= 32) || (offset >= 129 && offset <= 161);
    EXPECT_EQ(lost.empty(), promised) << "offset " << offset << " loses \"" << lost << '"';
  }
}

}  // namespace
}  // namespace trig
