#include "records/file_access.h"

#include <cerrno>
#include <cstring>

#include "base/fatal.h"
#include "base/text.h"
#include "platform/delay.h"
#include "platform/host.h"
#include "platform/hourglass.h"
#include "platform/programs.h"

namespace trig {
namespace {

// What keeps the file from taking a record, in words that follow its name and folder and that say
// what to look into.
std::string Hindrance(const FileError& error) {
  switch (error.cause) {
    case EWOULDBLOCK:
      return "is held by another computer or program";
    case EROFS:
      return "cannot be written, since the disk or share that holds it is read-only";
    case EACCES:
    case EPERM:
      return "cannot be written, since the file or its folder is read-only";
    case ENOSPC:
      return "cannot grow, since the disk is full";
    case EDQUOT:
      return "cannot grow, since the disk quota is used up";
    case EFBIG:
      return "cannot grow, since it has reached the largest size allowed for a file";
    case ENOENT:
    case ENOTDIR:
    case ESTALE:
      return "cannot be reached, since that folder is gone";
    case ENOLCK:
      return "cannot be locked, since the disk or share that holds it gives no file locks";
    default:
      return Text("could not be written (", error.what(), ")");
  }
}

// Whoever wrote it by hand ended its lines, and a record written there would damage theirs. Its
// end is enough to tell, and the login has read the whole file.
void RefuseHandWritten(const LockedFile& locked, const DataFile& file) {
  if (HoldsLineBreak(locked.ReadEnd(2 * file.recordLength - 1))) {
    throw LastingFileError(kHoldsLineBreaks, true);
  }
}

}  // namespace

bool HoldsLineBreak(std::string_view bytes) {
  return std::memchr(bytes.data(), '\n', bytes.size()) ||
         std::memchr(bytes.data(), '\r', bytes.size());
}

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
  std::string failure;
  const auto attempt = [&] {
    try {
      LockedFile locked(folder / file.name, file.recordLength);
      RefuseHandWritten(locked, file);
      change(locked);
    } catch (const LastingFileError& error) {
      failure = Text(file.name, " ", error.what(), ". Please tell your teacher",
                     error.needsMending ? Text(", who must mend ", file.name) : "", ".");
      throw;
    } catch (const FileError& error) {
      failure = Text("after 45 seconds it is still not possible. ", file.name, " in ",
                     FolderName(folder), " ", Hindrance(error), ". Please tell your teacher.");
      throw;
    }
  };
  if (KeepTrying(kSavePatience, attempt)) Fatal("We have tried to save your data, but " + failure);
}

}  // namespace trig
