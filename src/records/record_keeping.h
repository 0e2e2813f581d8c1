#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/formats.h"
#include "records/lesson_status.h"

// Whose results are being kept, and what is known of them. Results arrive through saving.h.
namespace trig {

struct Login {
  std::filesystem::path dataFolder;
  StudentEntry student;
  int passingPercent = kDefaultPassingPercent;
};

inline constexpr int kMaxRunActivities = 100;

// Nobody is logged in and nothing has been done, as at start-up. Results stay in memory.
void ResetRecords();

// Starts afresh with the student's lesson status, and saves every result from now on. Or else, when
// no result could be saved, returns why, in words that follow "because", and starts afresh with
// nobody logged in. Ends the program when the records cannot be read. The hourglass shows while
// they are read.
std::optional<std::string> LogIn(const Login& login);

// What the teacher must mend in the data folder's RECORDS.DAT before any result can be saved in
// it, each in a sentence that names the file: line breaks, or a file that cannot be read. Reads the
// whole file, with the hourglass showing.
std::vector<std::string> RecordsFaults(const std::filesystem::path& dataFolder);

// Why the result of the diagnostic test could not be saved for the student logged in, in words
// that follow "because"; nothing when it could, or when nobody is logged in.
std::optional<std::string> WhyDiagnosticUnsavable();

const std::optional<Login>& CurrentLogin();
const LessonStatus& CurrentStatus();

// The latest kMaxRunActivities results of this run, oldest first.
const std::vector<ResultEntry>& RunActivities();

}  // namespace trig
