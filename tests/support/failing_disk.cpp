#include "support/failing_disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/vfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace trig {
namespace {

int gFlushesToFail = 0;
int gTruncationsToFail = 0;
long gRoomOnDisk = -1;
bool gRefuseReservations = false;
std::function<void()> gLookWhileReading;

bool IsOrdinaryFile(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

bool FailsNow(int& toFail) {
  if (toFail == 0) return false;
  --toFail;
  errno = EIO;
  return true;
}

// Writes as much of the bytes as there is room for.
template <typename Write>
ssize_t WriteInRoom(int file, size_t count, const Write& write) {
  if (gRoomOnDisk < 0 || !IsOrdinaryFile(file)) return write(count);
  if (gRoomOnDisk == 0) {
    errno = ENOSPC;
    return -1;
  }
  const ssize_t written = write(std::min<size_t>(count, gRoomOnDisk));
  if (written > 0) gRoomOnDisk -= written;
  return written;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void FailNextFlushes(int count) { gFlushesToFail = count; }
void FailNextTruncations(int count) { gTruncationsToFail = count; }
void LeaveRoomOnDisk(long bytes) { gRoomOnDisk = bytes; }
void RefuseReservations(bool refuse) { gRefuseReservations = refuse; }
void WhileReading(std::function<void()> look) { gLookWhileReading = std::move(look); }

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

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  static auto* const real = trig::Real<ssize_t(int, const void*, size_t)>("write");
  return trig::WriteInRoom(file, count, [&](size_t room) { return real(file, bytes, room); });
}

extern "C" ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
  static auto* const real = trig::Real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return trig::WriteInRoom(file, count,
                           [&](size_t room) { return real(file, bytes, room, offset); });
}

extern "C" ssize_t pread(int file, void* bytes, size_t count, off_t offset) {
  static auto* const real = trig::Real<ssize_t(int, void*, size_t, off_t)>("pread");
  if (trig::gLookWhileReading) trig::gLookWhileReading();
  return real(file, bytes, count, offset);
}

extern "C" int fallocate(int file, int mode, off_t offset, off_t length) {
  static auto* const real = trig::Real<int(int, int, off_t, off_t)>("fallocate");
  if (trig::gRefuseReservations) {
    errno = EOPNOTSUPP;
    return -1;
  }
  if (trig::gRoomOnDisk >= 0 && trig::IsOrdinaryFile(file) && length > trig::gRoomOnDisk) {
    errno = ENOSPC;
    return -1;
  }
  return real(file, mode, offset, length);
}

extern "C" int fstatfs(int file, struct statfs* disk) noexcept {
  static auto* const real = trig::Real<int(int, struct statfs*)>("fstatfs");
  const int result = real(file, disk);
  if (result == 0 && trig::gRoomOnDisk >= 0) {
    disk->f_bfree = disk->f_bavail = trig::gRoomOnDisk / disk->f_frsize;
  }
  return result;
}
