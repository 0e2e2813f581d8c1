#include "records/file_access.h"

#include <cerrno>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

// What keeps the file from taking a record, in words that follow its name and folder and that say
// what to look into.
std::string Hindrance(const FileError& error, const std::filesystem::path& path) {
  switch (error.cause) {
    case EWOULDBLOCK:
      return "is held by another computer or program";
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
      if (const auto why = WhyNotWritable(path)) return Text("cannot be written, since ", *why);
      return Text("could not be written (", error.what(), ")");
    case ESTALE:
      return "cannot be reached, since its folder is gone";
    case ENOSPC:
      return "cannot grow, since the disk is full";
    case EDQUOT:
      return "cannot grow, since the disk quota is used up";
    case EFBIG:
      return "cannot grow, since it has reached the largest size allowed for a file";
    case ENOLCK:
      return "cannot be locked, since the disk or share that holds it gives no file locks";
    default:
      return Text("could not be written (", error.what(), ")");
  }
}

}  // namespace

void SaveOrEnd(FileVerdict& verdict, const std::function<void(LockedFile&)>& change) {
  constexpr double kSavePatience = 45;
  const std::string named = verdict.Named();
  std::string failure;
  const auto attempt = [&] {
    try {
      LockedFile locked(verdict.Path(), verdict.file.recordLength);
      Recheck(verdict, locked);
      if (const auto why = verdict.WhyToMend()) {
        throw LastingFileError(*why, Aftermath::NeedsMending);
      }
      change(locked);
      NoteSaved(verdict, locked);
    } catch (const LastingFileError& error) {
      failure = error.aftermath == Aftermath::MayBeSaved
                    ? Text("Your data may have been saved, but ", named, " ", error.what(),
                           ". Please tell your teacher.")
                    : Text("We have tried to save your data, but ", named, " ", error.what(),
                           ". Please tell your teacher, who must mend ", verdict.file.name, ".");
      throw;
    } catch (const FileError& error) {
      failure = Text("We have tried to save your data, but after 45 seconds it is still not "
                     "possible. ",
                     named, " ", Hindrance(error, verdict.Path()), ". Please tell your teacher.");
      throw;
    }
  };
  if (KeepTrying(kSavePatience, attempt)) Fatal(failure);
}

}  // namespace trig
