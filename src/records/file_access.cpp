#include "records/file_access.h"

#include "base/fatal.h"
#include "base/text.h"
#include "platform/delay.h"
#include "platform/host.h"
#include "platform/hourglass.h"
#include "platform/programs.h"

namespace trig {

std::optional<std::string> KeepTrying(double seconds, const std::function<void()>& attempt) {
  constexpr double kPause = 0.05;
  const double deadline = TheHost().Now() + seconds;
  std::optional<Hourglass> waiting;
  for (;;) {
    try {
      attempt();
      return {};
    } catch (const LastingFileError& error) {
      return error.what();
    } catch (const FileError& error) {
      if (TheHost().Now() >= deadline) return error.what();
    }
    if (!waiting) waiting.emplace();
    Delay(kPause);
  }
}

void ReadOrEnd(const std::filesystem::path& folder, const DataFile& file,
               const std::function<void()>& attempt) {
  if (const auto failure = KeepTrying(kBriefPatience, attempt)) {
    Fatal(Text("Failed in attempt to read file ", file.name, " in ", FolderName(folder), ": ",
               *failure, "."));
  }
}

void SaveOrEnd(const std::filesystem::path& folder, const DataFile& file,
               const std::function<void(LockedFile&)>& change) {
  constexpr double kSavePatience = 45;
  std::string failure = "after 45 seconds it is still not possible.";
  const auto attempt = [&] {
    try {
      LockedFile locked(folder / file.name, file.recordLength);
      change(locked);
    } catch (const LastingFileError& error) {
      failure = Text(file.name, " ", error.what(), ". Please tell your teacher",
                     error.needsMending ? Text(", who must mend ", file.name) : "", ".");
      throw;
    }
  };
  if (KeepTrying(kSavePatience, attempt)) Fatal("We have tried to save your data, but " + failure);
}

}  // namespace trig
