#include "support/answer_key.h"

#include <map>
#include <tuple>

#include "base/curriculum.h"
#include "harness/lesson_walk.h"
#include "records/record_keeping.h"
#include "records/result_decoding.h"

namespace trig {

int RightBox(int unitNum, int lessonNum, int seed) {
  static std::map<std::tuple<int, int, int>, int> key;
  const auto [entry, isNew] = key.try_emplace({unitNum, lessonNum, seed});
  if (isNew) {
    ResetRecords();
    const Walk walk = WalkLesson(LessonAt(unitNum, lessonNum).title, Section::Problem, seed);
    entry->second = walk.right.at(0) - 'A' + 1;
  }
  return entry->second;
}

std::vector<ResultEntry> ReadResults(const TempFolder& folder) {
  const std::string bytes = folder.Read(kRecordsFile.name);
  std::vector<ResultEntry> results;
  for (size_t at = 0; at < bytes.size(); at += kRecordsFile.recordLength) {
    results.push_back(ParseResult(bytes.substr(at, kRecordsFile.recordLength)).value());
  }
  return results;
}

}  // namespace trig
