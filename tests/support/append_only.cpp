#include "support/append_only.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace trig {
namespace {

bool SetAppendOnly(const std::filesystem::path& path, bool on) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  int flags = 0;
  bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
  close(file);
  return done;
}

}  // namespace

AppendOnly::AppendOnly(std::filesystem::path path)
    : path_(std::move(path)), holds_(SetAppendOnly(path_, true)) {}

AppendOnly::~AppendOnly() {
  if (holds_) SetAppendOnly(path_, false);
}

}  // namespace trig
