#include "support/failing_disk.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

namespace trig {
namespace {

int gFlushesToFail = 0;
int gTruncationsToFail = 0;

bool FailsNow(int& toFail) {
  if (toFail == 0) return false;
  --toFail;
  errno = EIO;
  return true;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void FailNextFlushes(int count) { gFlushesToFail = count; }
void FailNextTruncations(int count) { gTruncationsToFail = count; }

}  // namespace trig

// They stand in for the C library's own, in every test program.
extern "C" int fdatasync(int file) {
  static auto* const real = trig::Real<int(int)>("fdatasync");
  return trig::FailsNow(trig::gFlushesToFail) ? -1 : real(file);
}

extern "C" int ftruncate(int file, off_t length) noexcept {
  static auto* const real = trig::Real<int(int, off_t)>("ftruncate");
  return trig::FailsNow(trig::gTruncationsToFail) ? -1 : real(file, length);
}
