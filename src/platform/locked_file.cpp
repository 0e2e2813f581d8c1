#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/text.h"

namespace trig {
namespace {

// Without O_NONBLOCK a pipe in the file's place would hang the program.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK;

void Check(bool succeeded) {
  if (!succeeded) throw FileError(std::strerror(errno));
}

struct stat StatusOf(int file) {
  struct stat status {};
  Check(fstat(file, &status) == 0);
  if (!S_ISREG(status.st_mode)) throw FileError("Not an ordinary file");
  return status;
}

void ReadAll(int file, int recordLength, const RecordsVisitor& visit) {
  constexpr int kRecordsAtOnce = 2048;
  const off_t size = StatusOf(file).st_size;
  std::string buffer(kRecordsAtOnce * recordLength, '\0');
  for (off_t offset = 0; size - offset >= recordLength;) {
    const ssize_t count = pread(file, buffer.data(), buffer.size(), offset);
    Check(count >= 0);
    const ssize_t whole = count - count % recordLength;
    if (whole == 0) throw FileError("The file was cut short while it was read");
    visit(std::string_view(buffer).substr(0, whole));
    offset += whole;
  }
}

void WriteAll(int file, off_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(file, bytes.data(), bytes.size(), offset);
    Check(count > 0);
    bytes.remove_prefix(count);
    offset += count;
  }
}

// Nothing that went into a file that can only grow at its end can be taken back, and what such a
// file refuses now it refuses again. So a record goes in only after whole records, and once any of
// it is in, it is not written again. The rest of a write cut short is tried, which says why.
void AppendAtEnd(int file, off_t offset, std::string_view record) {
  const off_t size = StatusOf(file).st_size;
  if (size % std::ssize(record) != 0) {
    throw LastingFileError("can only be added to, and its last record is cut short", true);
  }
  // Another program that takes no lock may have added a record since the count was taken.
  if (size != offset) throw FileError("The file grew while the record was being added");
  std::string_view rest = record;
  try {
    while (!rest.empty()) {
      const ssize_t count = write(file, rest.data(), rest.size());
      Check(count > 0);
      rest.remove_prefix(count);
    }
    Check(fdatasync(file) == 0);
  } catch (const FileError& error) {
    if (rest.size() == record.size()) {
      throw LastingFileError(
          Text("can only be added to, and refused the record (", error.what(), ")"), false);
    }
    throw LastingFileError(
        Text("can only be added to, and the record could not be added whole (", error.what(), ")"),
        true);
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

// There are two kinds of lock, blind to each other, and another program may use either. On an SMB
// share they are one and the same, and the second would be refused because of the first.
void Lock(int file) {
  Check(flock(file, LOCK_EX | LOCK_NB) == 0);
  if (IsOnSmbShare(file)) return;
  struct flock wholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
  Check(fcntl(file, F_OFD_SETLK, &wholeFile) == 0);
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

void ReadRecords(const std::filesystem::path& path, int recordLength, const RecordsVisitor& visit) {
  const FileHandle file(open(path.c_str(), O_RDONLY | kOpenFlags));
  if (file < 0 && errno == ENOENT) return;
  Check(file >= 0);
  ReadAll(file, recordLength, visit);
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

void LockedFile::Write(std::int64_t index, std::string_view record) {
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
