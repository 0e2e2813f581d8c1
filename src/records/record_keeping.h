#pragma once

#include <filesystem>
#include <optional>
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

// Starts afresh with the student's lesson status, and saves every result from now on. Ends the
// program when the records cannot be read.
void LogIn(const Login& login);

const std::optional<Login>& CurrentLogin();
const LessonStatus& CurrentStatus();

// The latest kMaxRunActivities results of this run, oldest first.
const std::vector<ResultEntry>& RunActivities();

}  // namespace trig
