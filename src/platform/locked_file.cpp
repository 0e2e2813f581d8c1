#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "base/text.h"

namespace trig {
namespace {

// Without O_NONBLOCK a pipe in the file's place would hang the program.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK;

[[noreturn]] void Fail(int cause) { throw FileError(std::strerror(cause), cause); }

void Check(bool succeeded) {
  if (!succeeded) Fail(errno);
}

struct stat StatusOf(int file) {
  struct stat status {};
  Check(fstat(file, &status) == 0);
  if (!S_ISREG(status.st_mode)) throw FileError("Not an ordinary file");
  return status;
}

std::string ReadAll(int file, int recordLength, const RecordsVisitor& visit) {
  constexpr int kRecordsAtOnce = 2048;
  const off_t size = StatusOf(file).st_size;
  std::string buffer(kRecordsAtOnce * recordLength, '\0');
  off_t offset = 0;
  while (size - offset >= recordLength) {
    const ssize_t count = pread(file, buffer.data(), buffer.size(), offset);
    Check(count >= 0);
    const ssize_t whole = count - count % recordLength;
    if (whole == 0) throw FileError("The file was cut short while it was read");
    visit(std::string_view(buffer).substr(0, whole));
    offset += whole;
  }
  const ssize_t count = pread(file, buffer.data(), size - offset, offset);
  Check(count >= 0);
  return buffer.substr(0, count);
}

// Past the limit, the system would write only part of the record.
void CheckSizeLimit(off_t end) {
  rlimit limit{};
  Check(getrlimit(RLIMIT_FSIZE, &limit) == 0);
  if (limit.rlim_cur != RLIM_INFINITY && std::cmp_greater(end, limit.rlim_cur)) Fail(EFBIG);
}

void WriteAll(int file, off_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(file, bytes.data(), bytes.size(), offset);
    Check(count > 0);
    bytes.remove_prefix(count);
    offset += count;
  }
}

// Room on the disk taken before the write, so that a full disk refuses the record before any of
// it goes in. Not every file system can do this.
void ReserveRoom(int file, off_t offset, off_t length) {
  if (fallocate(file, FALLOC_FL_KEEP_SIZE, offset, length) == 0) return;
  if (errno != EOPNOTSUPP && errno != ENOSYS) Fail(errno);
}

// Nothing that went into a file that can only grow at its end can be taken back. So a record goes
// in only after whole records, and once any of it is in, it is not written again. A record that
// none of went in can be tried again, as with any other file. The rest of a write cut short is
// tried, which says why.
void AppendAtEnd(int file, off_t offset, std::string_view record) {
  const off_t size = StatusOf(file).st_size;
  if (size % std::ssize(record) != 0) {
    throw LastingFileError("can only be added to, and its last record is cut short", true);
  }
  // Another program that takes no lock may have added a record since the count was taken.
  if (size != offset) throw FileError("The file grew while the record was being added");
  ReserveRoom(file, size, std::ssize(record));
  std::string_view rest = record;
  try {
    while (!rest.empty()) {
      const ssize_t count = write(file, rest.data(), rest.size());
      Check(count > 0);
      rest.remove_prefix(count);
    }
  } catch (const FileError& error) {
    if (rest.size() == record.size()) throw;
    throw LastingFileError(
        Text("can only be added to, and the record could not be added whole (", error.what(), ")"),
        true);
  }
  if (fdatasync(file) != 0) {
    throw LastingFileError(Text("can only be added to, and took the whole record but could not "
                                "flush it to the disk (",
                                std::strerror(errno), "), so it may have been saved"),
                           false);
  }
}

// The file system refuses to open such a file for writing anywhere but at its end.
int OpenToWrite(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0666);
  if (file >= 0 || errno != EPERM) return file;
  return open(path.c_str(), O_RDWR | O_APPEND | kOpenFlags);
}

bool IsOnSmbShare(int file) {
  constexpr std::uint32_t kCifs = 0xFF534D42, kSmb2 = 0xFE534D42;
  struct statfs fileSystem {};
  Check(fstatfs(file, &fileSystem) == 0);
  const auto type = static_cast<std::uint32_t>(fileSystem.f_type);
  return type == kCifs || type == kSmb2;
}

// A lock that another holds is refused with EWOULDBLOCK by one kind, and EAGAIN or EACCES by the
// other.
void CheckLocked(bool locked) {
  if (locked) return;
  Fail(errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno);
}

// There are two kinds of lock, blind to each other, and another program may use either. On an SMB
// share they are one and the same, and the second would be refused because of the first.
void Lock(int file) {
  CheckLocked(flock(file, LOCK_EX | LOCK_NB) == 0);
  if (IsOnSmbShare(file)) return;
  struct flock wholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
  CheckLocked(fcntl(file, F_OFD_SETLK, &wholeFile) == 0);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

// A new file survives a power cut only once its folder is on the disk too.
void FlushFolderOf(const std::filesystem::path& path) {
  const FileHandle folder(open(FolderOf(path).c_str(), O_RDONLY | kOpenFlags));
  // Not every folder can be opened, and not every file system flushes folders.
  if (folder >= 0) Check(fsync(folder) == 0 || errno == EINVAL);
}

}  // namespace

std::string ReadRecords(const std::filesystem::path& path, int recordLength,
                        const RecordsVisitor& visit) {
  const FileHandle file(open(path.c_str(), O_RDONLY | kOpenFlags));
  if (file < 0 && errno == ENOENT) return {};
  Check(file >= 0);
  return ReadAll(file, recordLength, visit);
}

bool MayWrite(const std::filesystem::path& path) {
  if (access(path.c_str(), W_OK) == 0) return true;
  return errno == ENOENT && access(FolderOf(path).c_str(), W_OK | X_OK) == 0;
}

bool IsAppendOnlyAndTorn(const std::filesystem::path& path, int recordLength) {
  struct statx status {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_SIZE, &status) != 0) return false;
  return (status.stx_attributes & STATX_ATTR_APPEND) != 0 && status.stx_size % recordLength != 0;
}

FileHandle::~FileHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

LockedFile::LockedFile(const std::filesystem::path& path, int recordLength)
    : path_(path), recordLength_(recordLength), file_(OpenToWrite(path)) {
  Check(file_ >= 0);
  const int flags = fcntl(file_, F_GETFL);
  Check(flags >= 0);
  appendOnly_ = (flags & O_APPEND) != 0;
  Lock(file_);
  // The lock's last holder may have put a new file under this name since it was opened here.
  struct stat named {};
  Check(stat(path.c_str(), &named) == 0);
  if (named.st_ino != StatusOf(file_).st_ino) throw FileError("The file was replaced");
}

std::int64_t LockedFile::RecordCount() const { return StatusOf(file_).st_size / recordLength_; }

void LockedFile::Read(const RecordsVisitor& visit) const { ReadAll(file_, recordLength_, visit); }

std::string LockedFile::ReadEnd(int count) const {
  const off_t size = StatusOf(file_).st_size;
  std::string bytes(std::min<off_t>(count, size), '\0');
  const ssize_t read = pread(file_, bytes.data(), bytes.size(), size - std::ssize(bytes));
  Check(read >= 0);
  bytes.resize(read);
  return bytes;
}

void LockedFile::Write(std::int64_t index, std::string_view record) {
  CheckSizeLimit(index * recordLength_ + std::ssize(record));
  if (appendOnly_) return AppendAtEnd(file_, index * recordLength_, record);
  const off_t sizeBefore = StatusOf(file_).st_size;
  try {
    WriteAll(file_, index * recordLength_, record);
    Check(fdatasync(file_) == 0);
    if (sizeBefore == 0) FlushFolderOf(path_);
  } catch (const FileError& error) {
    // Left in place, a record that was written but not flushed would be doubled by the next try.
    if (ftruncate(file_, sizeBefore) != 0) {
      throw LastingFileError(Text("could not keep the record safely (", error.what(),
                                  "), nor take it back (", std::strerror(errno), ")"),
                             false);
    }
    throw;
  }
}

}  // namespace trig
