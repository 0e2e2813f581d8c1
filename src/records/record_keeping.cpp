#include "records/record_keeping.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/hourglass.h"
#include "platform/programs.h"
#include "records/file_access.h"
#include "records/saving.h"

namespace trig {
namespace {

struct RecordKeeping {
  std::optional<Login> login;
  LessonStatus status;
  std::vector<ResultEntry> activities;
};

RecordKeeping& State() {
  static RecordKeeping state;
  return state;
}

// Visits every whole record of RECORDS.DAT, and returns whether the file holds line breaks, as one
// written by hand does: its lines are not its records.
bool ReadResults(const std::filesystem::path& dataFolder,
                 const std::function<void(std::string_view record)>& visit) {
  bool lineBreaks = false;
  const auto visitEach = EachRecord(kRecordsFile, visit);
  const std::string torn = ReadRecords(dataFolder / kRecordsFile.name, kRecordsFile.recordLength,
                                       [&](std::string_view records) {
                                         lineBreaks = lineBreaks || HoldsLineBreak(records);
                                         visitEach(records);
                                       });
  return lineBreaks || HoldsLineBreak(torn);
}

// A file that can only be added to takes no record after a torn one.
std::optional<std::string> WhyAppendOnlyAndTorn(const std::filesystem::path& dataFolder,
                                                const DataFile& file) {
  if (!IsAppendOnlyAndTorn(dataFolder / file.name, file.recordLength)) return {};
  return Text(file.name, " can only be added to, and its last record is cut short");
}

int MinutesBegun(double seconds) {
  constexpr double kMostWholeMinutes = 998;
  return Int(std::clamp(seconds / 60, 0.0, kMostWholeMinutes)) + 1;
}

void Keep(ResultKind kind, const ActivityResult& result) {
  if (result.attempted <= 0) return;
  const ResultEntry entry{.kind = kind,
                          .unitNum = result.unitNum,
                          .lessonNum = result.lessonNum,
                          .attempted = result.attempted,
                          .correct = result.correct,
                          .minutes = MinutesBegun(result.seconds)};
  auto& [login, status, activities] = State();
  if (login) {
    const std::string record = FormatResult(login->student, TheHost().Today(), entry);
    SaveOrEnd(login->dataFolder, kRecordsFile, [&](LockedFile& file) { file.Append(record); });
  }
  status.Add(entry);
  if (std::ssize(activities) == kMaxRunActivities) activities.erase(activities.begin());
  activities.push_back(entry);
}

// The place of the student's earlier diagnostic record, or else the end of the file.
std::int64_t DiagnosticRecordIndex(const LockedFile& file, const std::string& owner) {
  std::optional<std::int64_t> earlier;
  std::int64_t index = 0;
  file.Read(EachRecord(kDiagnosticFile, [&](std::string_view record) {
    if (record.starts_with(owner)) earlier = index;
    ++index;
  }));
  return earlier.value_or(index);
}

}  // namespace

void ResetRecords() { State() = RecordKeeping(); }

std::optional<std::string> LogIn(const Login& login) {
  const Hourglass reading;
  State() = RecordKeeping();
  if (!MayWrite(login.dataFolder / kRecordsFile.name)) {
    return Text(kRecordsFile.name, " cannot be written");
  }
  if (auto why = WhyAppendOnlyAndTorn(login.dataFolder, kRecordsFile)) return why;
  const std::string owner = OwnerKey(login.student);
  LessonStatus status;
  bool lineBreaks = false;
  ReadOrEnd(login.dataFolder, kRecordsFile, [&] {
    status = LessonStatus(login.passingPercent);
    lineBreaks = ReadResults(login.dataFolder, [&](std::string_view record) {
      if (!record.starts_with(owner)) return;
      if (const auto result = ParseResult(record)) status.Add(*result);
    });
  });
  if (lineBreaks) return Text(kRecordsFile.name, " ", kHoldsLineBreaks);
  State() = {login, status};
  return {};
}

std::vector<std::string> RecordsFaults(const std::filesystem::path& dataFolder) {
  const Hourglass reading;
  bool lineBreaks = false;
  const auto failure = KeepTrying(
      kBriefPatience, [&] { lineBreaks = ReadResults(dataFolder, [](std::string_view) {}); });
  if (failure) {
    return {Text(kRecordsFile.name, " in ", FolderName(dataFolder), " cannot be read (", *failure,
                 "), so no result can be saved in it.")};
  }
  if (!lineBreaks) return {};
  return {Text(kRecordsFile.name, " ", kHoldsLineBreaks,
               ". No result can be saved in it until they are taken out.")};
}

std::optional<std::string> WhyDiagnosticUnsavable() {
  const std::optional<Login>& login = CurrentLogin();
  if (!login) return {};
  return WhyAppendOnlyAndTorn(login->dataFolder, kDiagnosticFile);
}

const std::optional<Login>& CurrentLogin() { return State().login; }
const LessonStatus& CurrentStatus() { return State().status; }
const std::vector<ResultEntry>& RunActivities() { return State().activities; }

void SavePracticeRecord(const ActivityResult& result) { Keep(ResultKind::Practice, result); }

void SaveTestRecord(TestKind kind, const ActivityResult& result) {
  if (kind == TestKind::Diagnostic) Fatal("Not clear if you are doing a test or not");
  Keep(kind == TestKind::Unit ? ResultKind::UnitTest : ResultKind::LessonTest, result);
}

void SaveDiagnosticRecord(const std::string& chosenLetters, const std::string& correctLetters) {
  const std::optional<Login>& login = CurrentLogin();
  if (!login) return;
  const std::string record =
      FormatDiagnostic(login->student, TheHost().Today(), chosenLetters, correctLetters);
  SaveOrEnd(login->dataFolder, kDiagnosticFile, [&](LockedFile& file) {
    // Where the earlier record cannot be written over, the new one follows it: the last counts.
    if (file.AppendOnly()) return file.Append(record);
    file.Write(DiagnosticRecordIndex(file, OwnerKey(login->student)), record);
  });
}

}  // namespace trig
