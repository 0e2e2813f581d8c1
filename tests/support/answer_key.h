#pragma once

#include <vector>

#include "harness/temp_folder.h"
#include "records/formats.h"

// For checking what was recorded against what was answered.
namespace trig {

// The right box of a lesson's problem. The first call for a problem walks through it, which logs
// the student out and cannot be done while a lesson runs.
int RightBox(int unitNum, int lessonNum, int seed);

// Every record of the folder's RECORDS.DAT; one that cannot be parsed throws.
std::vector<ResultEntry> ReadResults(const TempFolder& folder);

}  // namespace trig
