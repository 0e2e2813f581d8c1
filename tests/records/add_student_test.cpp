#include "records/add_student.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "records/roster.h"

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

TEST(AddStudentTest, NamesAreStoredInLatin1AndListedInOrder) {
  const TempFolder folder;
  AddStudent(folder.path, U"  Zo\u00EB   Abel ");
  AddStudent(folder.path, U"maximiliana von Essen");
  EXPECT_EQ(folder.Read("STUDENTS.DAT"), "Zo\xEB Abel             991 maximiliana von Essen992 ");
  EXPECT_THAT(ReadSingleUserRoster(folder.path).students,
              ElementsAre(FieldsAre("maximiliana von Essen", 99, 2, ""),
                          FieldsAre("Zo\xEB Abel", 99, 1, "")));

  ExpectRefused(folder, U"  ", "type a name");
  // Which the login would refuse, as a name that could be taken for another.
  ExpectRefused(folder, U"ZO\u00CB \u00A0ABEL", "Zo\xEB Abel is already on the list.");
  ExpectRefused(folder, U"Maximiliana von Essens", "at most 21");
  ExpectRefused(folder, U"\u0141ukasz", "cannot be stored");
  ExpectRefused(folder, U"Ann\tLee", "cannot be stored");
  // A blank left out makes another name.
  EXPECT_EQ(AddStudent(folder.path, U"Zo\u00EBabel").studentNum, 3);
}

TEST(AddStudentTest, AGapInTheNumbersIsFilledLastAndAHundredthStudentIsRefused) {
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

TEST(AddStudentTest, AListThatCannotBeWrittenIsReported) {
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

TEST(AddStudentTest, ANumberThatAnUnreadableRecordHoldsIsNotGivenAgain) {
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

TEST(AddStudentTest, ANewStudentIsNotGivenTheNumberOfAFormerStudentsResults) {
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
  ExpectRefused(folder, U"Di Ng",
                "No student number is free: the list and the results of former students hold "
                "every number from 1 to 99. Please tell your teacher, who can free the numbers of "
                "former students as docs/data-files.md shows.");
}

// Nothing is written into it, since beyond a line break or a record of the wrong length its
// records are out of step, and a torn record would be written over.
TEST(AddStudentTest, AListThatIsNotWholeIsLeftAsItIs) {
  const VirtualHost host;
  const TempFolder folder;
  const std::string ann = "Ann Lee              991 ";
  const std::pair<std::string, std::string> lists[] = {
      {ann + "\r\nBob Ray              992 ", "STUDENTS.DAT holds line breaks"},
      {ann + "\n", "STUDENTS.DAT ends in a line break, after its last record"},
      {ann + "Bob Ray             992 " + ann,
       "Record 2 of STUDENTS.DAT cannot be read, since it is 24 characters long, not 25: "
       "\"Bob Ray             992 \"."},
      {ann + "Bob", "Record 2 of STUDENTS.DAT cannot be read, since it is 3 characters long"}};
  for (const auto& [list, why] : lists) {
    folder.Write("STUDENTS.DAT", list);
    ExpectRefused(folder, U"Cy Dee", "The name was not added: " + why);
  }

  // Its records are in step, and a name added in Latin-1 is no worse off.
  folder.Write("STUDENTS.DAT", "Jos\xC3\xA9 Ng             991 ");
  EXPECT_EQ(AddStudent(folder.path, U"Cy Dee").studentNum, 2);
}

}  // namespace
}  // namespace trig
