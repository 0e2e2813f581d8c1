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
#include <future>
#include <string>
#include <utility>
#include <vector>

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

bool HasAppendOnlyAttribute(int file) {
  struct statx status {};
  Check(statx(file, "", AT_EMPTY_PATH, 0, &status) == 0);
  return (status.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// Visits the whole records from `from` to `to`, which lie a whole number of records into the file.
void VisitRecords(int file, int recordLength, const RecordsVisitor& visit, off_t from, off_t to) {
  constexpr off_t kRecordsAtOnce = 8192;  // few enough to stay in the cache while they are visited
  std::string buffer(std::min(kRecordsAtOnce, (to - from) / recordLength) * recordLength, '\0');
  for (off_t offset = from; offset < to;) {
    const ssize_t count =
        pread(file, buffer.data(), std::min<off_t>(std::ssize(buffer), to - offset), offset);
    Check(count >= 0);
    const ssize_t whole = count - count % recordLength;
    if (whole == 0) throw FileError("The file was cut short while it was read");
    if (visit) visit(std::string_view(buffer).substr(0, whole));
    offset += whole;
  }
}

// Reads up to the length that the file had when the reading began, since another computer may be
// adding to it meanwhile.
FileReading ReadAll(int file, int recordLength, int parts, const PartVisitors& visitors,
                    off_t from = 0) {
  const struct stat status = StatusOf(file);
  FileReading reading{.found = true,
                      .identity = {status.st_dev, status.st_ino},
                      .appendOnly = HasAppendOnlyAttribute(file),
                      .length = status.st_size};
  const off_t end = status.st_size;
  if (from > end) throw FileError("The file was cut short while it was read");
  const off_t records = (end - from) / recordLength;
  parts = static_cast<int>(std::clamp<off_t>(records, 1, parts));
  std::vector<RecordsVisitor> visits;
  for (int part = 0; part < parts; ++part) visits.push_back(visitors(part));
  const auto partFrom = [&](int part) { return from + records * part / parts * recordLength; };
  {
    // Each waits for its part when it goes. A part for which no thread can be had is read in its
    // turn, on this one.
    std::vector<std::future<void>> others;
    for (int part = 1; part < parts; ++part) {
      others.push_back(std::async(std::launch::async | std::launch::deferred, [&, part] {
        VisitRecords(file, recordLength, visits[part], partFrom(part), partFrom(part + 1));
      }));
    }
    VisitRecords(file, recordLength, visits[0], partFrom(0), partFrom(1));
    for (std::future<void>& other : others) other.get();
  }
  const off_t wholeEnd = partFrom(parts);
  reading.tail.resize(end - wholeEnd);
  const ssize_t count = pread(file, reading.tail.data(), reading.tail.size(), wholeEnd);
  Check(count >= 0);
  if (count < std::ssize(reading.tail)) throw FileError("The file was cut short while it was read");
  return reading;
}

FileReading ReadAll(int file, int recordLength, const RecordsVisitor& visit, off_t from = 0) {
  return ReadAll(file, recordLength, 1, [&visit](int) { return visit; }, from);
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

// Where the file system cannot take room ahead, the room that the disk has left decides. A write
// into the last block that the file has already takes none; one that reaches into new blocks may
// need a block of their addresses too.
void CheckFreeRoom(int file, off_t offset, off_t length) {
  struct statfs disk {};
  Check(fstatfs(file, &disk) == 0);
  const off_t block = disk.f_frsize > 0 ? disk.f_frsize : disk.f_bsize;
  const off_t newBlocks = (offset + length + block - 1) / block - (offset + block - 1) / block;
  if (newBlocks == 0) return;
  constexpr off_t kForAddresses = 2;
  // The disk keeps some blocks for the administrator alone.
  const auto room = geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
  if (std::cmp_less(room, newBlocks + kForAddresses)) Fail(ENOSPC);
}

// Room on the disk taken before the write, so that a full disk refuses the record before any of
// it goes in.
void ReserveRoom(int file, off_t offset, off_t length) {
  if (fallocate(file, FALLOC_FL_KEEP_SIZE, offset, length) == 0) return;
  if (errno != EOPNOTSUPP && errno != ENOSYS) Fail(errno);
  CheckFreeRoom(file, offset, length);
}

// Nothing that went into a file that can only grow at its end can be taken back. So a record goes
// in only after whole records, and once any of it is in, it is not written again. A record that
// none of went in can be tried again, as with any other file. The rest of a write cut short is
// tried, which says why.
void AppendAtEnd(int file, off_t offset, std::string_view record) {
  const off_t size = StatusOf(file).st_size;
  if (size % std::ssize(record) != 0) {
    throw LastingFileError("can only be added to, and its last record is cut short",
                           Aftermath::NeedsMending);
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
        Aftermath::NeedsMending);
  }
  if (fdatasync(file) != 0) {
    throw LastingFileError(Text("can only be added to, and took the whole record but could not "
                                "flush it to the disk (",
                                std::strerror(errno), ")"),
                           Aftermath::MayBeSaved);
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

// Where a missing file would be created: where its name leads, when that is a link.
std::filesystem::path WhereCreated(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  std::error_code error;
  for (int links = 0; links < 40 && std::filesystem::is_symlink(target, error); ++links) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : FolderOf(target) / next;
  }
  return target;
}

}  // namespace

FileReading ReadRecords(const std::filesystem::path& path, int recordLength, int parts,
                        const PartVisitors& visitors) {
  const FileHandle file(open(path.c_str(), O_RDONLY | kOpenFlags));
  if (file < 0 && errno == ENOENT) return {};
  Check(file >= 0);
  return ReadAll(file, recordLength, parts, visitors);
}

FileReading ReadRecords(const std::filesystem::path& path, int recordLength,
                        const RecordsVisitor& visit) {
  return ReadRecords(path, recordLength, 1, [&visit](int) { return visit; });
}

std::optional<std::string> WhyNotWritable(const std::filesystem::path& path) {
  if (access(path.c_str(), W_OK) == 0) return {};
  switch (errno) {
    case ENOENT:
      break;
    case EROFS:
      return "the disk or share that holds it is read-only";
    case EACCES:
    case EPERM:
      return "the file is read-only";
    default:
      return std::strerror(errno);
  }
  const std::filesystem::path created = WhereCreated(path);
  const std::filesystem::path folder = FolderOf(created);
  if (access(folder.c_str(), W_OK | X_OK) == 0) return {};
  const bool link = created != path;
  const std::string where =
      link ? Text("it is a link to ", created.string(), ", and ", folder.string()) : "its folder";
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
      return Text(where, " is gone");
    case EROFS:
      return Text(where, " lies on a disk or share that is read-only");
    case EACCES:
    case EPERM:
      return Text(where, " is read-only");
    default:
      return Text(where, " cannot be written (", std::strerror(errno), ")");
  }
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
  const struct stat status = StatusOf(file_);
  if (named.st_ino != status.st_ino) throw FileError("The file was replaced");
  identity_ = {status.st_dev, status.st_ino};
}

std::int64_t LockedFile::Length() const { return StatusOf(file_).st_size; }

FileReading LockedFile::ReadFrom(std::int64_t from, const RecordsVisitor& visit) const {
  return ReadAll(file_, recordLength_, visit, from);
}

std::string LockedFile::ReadAt(std::int64_t from, int count) const {
  std::string bytes(count, '\0');
  const ssize_t read = pread(file_, bytes.data(), bytes.size(), from);
  Check(read >= 0);
  bytes.resize(read);
  return bytes;
}

void LockedFile::Write(std::int64_t index, std::string_view record) {
  const off_t offset = index * recordLength_;
  CheckSizeLimit(offset + std::ssize(record));
  if (appendOnly_) return AppendAtEnd(file_, offset, record);
  const off_t sizeBefore = Length();
  // What the record writes over: another record, or a torn one.
  const std::string before = ReadAt(offset, Len(record));
  try {
    WriteAll(file_, offset, record);
    Check(fdatasync(file_) == 0);
    if (sizeBefore == 0) FlushFolderOf(path_);
  } catch (const FileError& error) {
    // Left in place, a record that was written but not flushed would be doubled by the next try,
    // or would stand in the place of the one it replaced without being sure to last.
    try {
      WriteAll(file_, offset, before);
      Check(ftruncate(file_, sizeBefore) == 0);
    } catch (const FileError& undoing) {
      throw LastingFileError(Text("could not keep the record safely (", error.what(),
                                  "), nor put back what the file held (", undoing.what(), ")"),
                             Aftermath::MayBeSaved);
    }
    throw;
  }
}

}  // namespace trig
