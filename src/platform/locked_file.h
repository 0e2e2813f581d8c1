#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Files of fixed-length records, which other programs may be using at the same moment. Nothing
// here waits: whatever cannot be done at once throws FileError.
namespace trig {

struct FileError : std::runtime_error {
  explicit FileError(const std::string& what, int cause = 0) : runtime_error(what), cause(cause) {}

  // The system's error number, where it gave one. A lock that another holds is EWOULDBLOCK,
  // whichever kind of lock it is.
  int cause;
};

// Trying again cannot help, or would make the change twice. The message says what happened, in
// words that follow the file's name.
struct LastingFileError : FileError {
  LastingFileError(const std::string& what, bool needsMending)
      : FileError(what), needsMending(needsMending) {}

  // The file ends, or may now end, in a torn record, and so takes none until somebody mends it.
  bool needsMending;
};

// Is given whole records only, many at a time and in the order of the file.
using RecordsVisitor = std::function<void(std::string_view records)>;

// Takes no lock, so it holds up no writer. A missing file is an empty one. Returns what follows the
// last whole record: a torn record, or nothing.
std::string ReadRecords(const std::filesystem::path& path, int recordLength,
                        const RecordsVisitor& visit);

// Whether this user may write the file, or create it when it is missing.
bool MayWrite(const std::filesystem::path& path);

// Whether the file system lets the file grow only at its end, and it ends in a torn record, after
// which no record can be added.
bool IsAppendOnlyAndTorn(const std::filesystem::path& path, int recordLength);

// An open file that is closed with its owner.
class FileHandle {
 public:
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  FileHandle(const FileHandle&) = delete;
  ~FileHandle();
  operator int() const { return descriptor_; }

 private:
  int descriptor_;
};

// Holds the operating system's lock on the whole file, which is created if need be. The lock ends
// with this object or with the process. A torn last record does not count as a record.
class LockedFile {
 public:
  LockedFile(const std::filesystem::path& path, int recordLength);

  std::int64_t RecordCount() const;
  void Read(const RecordsVisitor& visit) const;
  // The file's last bytes, up to the count, a torn record among them.
  std::string ReadEnd(int count) const;

  // Whether the file system lets the file grow only at its end. Such a file takes a record only
  // at its end and after whole records, and nothing that went into it can be taken back. A record
  // that it refuses before any of it went in may be tried again; one that went in only in part, or
  // that could not be flushed to the disk, or a file that ends in a torn record, is a
  // LastingFileError.
  bool AppendOnly() const { return appendOnly_; }

  // Both return once the record is on the disk. A record that would take the file past this
  // process's limit on the size of a file is refused before any of it is written. After a failure
  // the file is no longer than it was, or else the failure is a LastingFileError.
  void Write(std::int64_t index, std::string_view record);
  void Append(std::string_view record) { Write(RecordCount(), record); }

 private:
  std::filesystem::path path_;
  int recordLength_;
  FileHandle file_;
  bool appendOnly_ = false;
};

}  // namespace trig
