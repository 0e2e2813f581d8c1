#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/formats.h"
#include "records/lesson_status.h"
#include "records/status_tally.h"
#include "records/verdict.h"

// Whose results are being kept, and what is known of them. Results arrive through saving.h.
namespace trig {

struct Login {
  std::filesystem::path dataFolder;
  StudentEntry student;
  int passingPercent = kDefaultPassingPercent;
};

inline constexpr int kMaxRunActivities = 100;

// RECORDS.DAT and Diag.dat as one reading found them, before anyone logs in: every student's
// lesson status comes from it, and every save starts from its verdicts.
class ResultFiles {
 public:
  const FileVerdict& Records() const { return records_; }
  const FileVerdict& Diagnostics() const { return diagnostics_; }

  // What the teacher must mend in RECORDS.DAT before any result can be saved in it, each in a
  // sentence that names the file.
  std::vector<std::string> Faults() const;

  // The student's lesson status, under the class's passing grade.
  LessonStatus StatusOf(const StudentEntry& student, int passingPercent) const;

  // The numbers under which the class's students have results in either file, listed or not; or
  // else, in words that follow "because", why they cannot be known.
  struct Numbers {
    std::vector<int> taken;
    std::optional<std::string> unknown;
  };
  Numbers StudentNumsInResults(int classNum) const;

 private:
  friend ResultFiles ReadResultFiles(const std::filesystem::path& dataFolder);

  FileVerdict records_;
  FileVerdict diagnostics_;
  StatusTally statuses_;
  std::vector<bool> inDiagnostics_;  // by class and student number
};

// Reads both files of the data folder, each once. The caller shows the hourglass.
ResultFiles ReadResultFiles(const std::filesystem::path& dataFolder);

// Nobody is logged in and nothing has been done, as at start-up. Results stay in memory.
void ResetRecords();

// Starts afresh with the student's lesson status, and saves every result from now on. Or else, when
// no result can be saved, returns why, in words that follow "because", and starts afresh with
// nobody logged in. The first reads the files itself.
std::optional<std::string> LogIn(const Login& login, const ResultFiles& files);
std::optional<std::string> LogIn(const Login& login);

// Why the result of the diagnostic test cannot be saved for the student logged in, in words that
// follow "because"; nothing when it can, or when nobody is logged in. Reads Diag.dat again, since
// the test is long and the file may have changed since the login.
std::optional<std::string> WhyDiagnosticUnsavable();

const std::optional<Login>& CurrentLogin();
const LessonStatus& CurrentStatus();

// The latest kMaxRunActivities results of this run, oldest first.
const std::vector<ResultEntry>& RunActivities();

}  // namespace trig
