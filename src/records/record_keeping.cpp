#include "records/record_keeping.h"

#include <algorithm>
#include <thread>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"
#include "records/file_access.h"
#include "records/result_decoding.h"
#include "records/saving.h"

namespace trig {
namespace {

struct RecordKeeping {
  std::optional<Login> login;
  LessonStatus status;
  std::vector<ResultEntry> activities;
  FileVerdict records;
  FileVerdict diagnostics;
};

RecordKeeping& State() {
  static RecordKeeping state;
  return state;
}

// As many parts of a long RECORDS.DAT as are read at once.
int ReadingParts() {
  constexpr unsigned kMostParts = 4;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostParts));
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
  RecordKeeping& state = State();
  if (state.login) {
    const std::string record = FormatResult(state.login->student, TheHost().Today(), entry);
    SaveOrEnd(state.records, [&](LockedFile& file) { file.Append(record); });
  }
  state.status.Add(entry);
  if (std::ssize(state.activities) == kMaxRunActivities) {
    state.activities.erase(state.activities.begin());
  }
  state.activities.push_back(entry);
}

// The place of the student's earlier diagnostic record, or else the end of the file.
std::int64_t DiagnosticRecordIndex(const LockedFile& file, const std::string& owner) {
  std::optional<std::int64_t> earlier;
  std::int64_t index = 0;
  file.ReadFrom(0, EachRecord(kDiagnosticFile, [&](std::string_view record) {
    if (record.starts_with(owner)) earlier = index;
    ++index;
  }));
  return earlier.value_or(index);
}

}  // namespace

std::vector<std::string> ResultFiles::Faults() const {
  if (records_.unreadable) {
    return {Text(records_.Named(), " cannot be read (", *records_.unreadable,
                 "), so no result can be saved in it.")};
  }
  const auto why = records_.WhyToMend();
  if (!why) return {};
  return {Text(kRecordsFile.name, " ", *why, ". No result can be saved in it until ",
               records_.lineBreaks ? "they are taken out." : "it is mended.")};
}

LessonStatus ResultFiles::StatusOf(const StudentEntry& student, int passingPercent) const {
  LessonStatus status = statuses_.StatusOf({student.classNum, student.studentNum});
  status.SetPassingPercent(passingPercent);
  return status;
}

ResultFiles::Numbers ResultFiles::StudentNumsInResults(int classNum) const {
  for (const FileVerdict* verdict : {&records_, &diagnostics_}) {
    if (verdict->unreadable) {
      return {.unknown = Text(verdict->file.name, " in the program's folder cannot be read (",
                              *verdict->unreadable, ")")};
    }
  }
  Numbers numbers;
  for (int studentNum = 0; studentNum < 100; ++studentNum) {
    const Owner owner{classNum, studentNum};
    if (statuses_.HasRecords(owner) || inDiagnostics_[owner.Index()]) {
      numbers.taken.push_back(studentNum);
    }
  }
  return numbers;
}

ResultFiles ReadResultFiles(const std::filesystem::path& dataFolder) {
  ResultFiles files;
  std::vector<StatusTally> parts;
  const auto tally = [&parts](int part) -> RecordsVisitor {
    if (part == 0) parts.clear();  // after an attempt that failed
    parts.emplace_back();
    return [&parts, part](std::string_view records) { parts[part].Take(records); };
  };
  files.records_ = Judge(dataFolder, kRecordsFile, tally, ReadingParts());
  if (files.records_.found && !files.records_.unreadable) {
    for (const StatusTally& part : parts) files.statuses_.Append(part);
  }
  files.diagnostics_ = Judge(dataFolder, kDiagnosticFile, [&files](int) {
    files.inDiagnostics_.assign(Owner::kCount, false);
    return EachRecord(kDiagnosticFile, [&files](std::string_view record) {
      if (const auto owner = OwnerOf(record)) files.inDiagnostics_[owner->Index()] = true;
    });
  });
  if (files.inDiagnostics_.empty()) files.inDiagnostics_.assign(Owner::kCount, false);
  return files;
}

void ResetRecords() { State() = RecordKeeping(); }

std::optional<std::string> LogIn(const Login& login, const ResultFiles& files) {
  State() = RecordKeeping();
  if (const auto why = files.Records().WhyUnsavable()) {
    return Text(files.Records().Named(), " ", *why);
  }
  State() = {.login = login,
             .status = files.StatusOf(login.student, login.passingPercent),
             .records = files.Records(),
             .diagnostics = files.Diagnostics()};
  return {};
}

std::optional<std::string> LogIn(const Login& login) {
  return LogIn(login, ReadResultFiles(login.dataFolder));
}

std::optional<std::string> WhyDiagnosticUnsavable() {
  RecordKeeping& state = State();
  if (!state.login) return {};
  state.diagnostics = Judge(state.login->dataFolder, kDiagnosticFile);
  if (const auto why = state.diagnostics.WhyUnsavable()) {
    return Text(state.diagnostics.Named(), " ", *why);
  }
  return {};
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
  RecordKeeping& state = State();
  if (!state.login) return;
  const std::string record =
      FormatDiagnostic(state.login->student, TheHost().Today(), chosenLetters, correctLetters);
  SaveOrEnd(state.diagnostics, [&](LockedFile& file) {
    // Where the earlier record cannot be written over, the new one follows it: the last counts.
    if (file.AppendOnly()) return file.Append(record);
    file.Write(DiagnosticRecordIndex(file, OwnerKey(state.login->student)), record);
  });
}

}  // namespace trig
