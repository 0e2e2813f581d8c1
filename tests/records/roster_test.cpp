#include "records/roster.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"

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

}  // namespace
}  // namespace trig
