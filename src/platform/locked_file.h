#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// What a failure that cannot be tried again has left in the file.
enum class Aftermath {
  NeedsMending,  // the file holds, or may now hold, what keeps it from taking a record
  MayBeSaved,    // the record may be in the file, whole, and nothing needs mending
};

// Trying again cannot help, or would make the change twice. The message says what happened, in
// words that follow the file's name.
struct LastingFileError : FileError {
  LastingFileError(const std::string& what, Aftermath aftermath)
      : FileError(what), aftermath(aftermath) {}

  Aftermath aftermath;
};

// Is given whole records only, many at a time and in the order of the file.
using RecordsVisitor = std::function<void(std::string_view records)>;

// Which file a name led to, so that a file put in its place can be told from it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What a reading found of the file around its records.
struct FileReading {
  bool found = false;  // a missing file is an empty one
  FileIdentity identity;
  bool appendOnly = false;
  // What was read: the file's length when the reading began. Records added while it ran are left
  // to the next reading.
  std::int64_t length = 0;
  std::string tail;  // what follows the last whole record: a torn record, or nothing
};

// Takes no lock, so it holds up no writer.
FileReading ReadRecords(const std::filesystem::path& path, int recordLength,
                        const RecordsVisitor& visit);

// Gives the visitor of one part of a reading. All are asked for, in order, before the reading
// begins, and none where there is no file.
using PartVisitors = std::function<RecordsVisitor(int part)>;

// Reads a long file faster: its whole records in as many parts of about the same length, at most,
// each on a thread of its own, the first on the caller's. Each part's visitor is given that part's
// records in their order, while the other parts are read.
FileReading ReadRecords(const std::filesystem::path& path, int recordLength, int parts,
                        const PartVisitors& visitors);

// Why this user cannot write the file, or create it where it is missing, in words that follow
// "cannot be written, since": nothing when they can.
std::optional<std::string> WhyNotWritable(const std::filesystem::path& path);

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

  FileIdentity Identity() const { return identity_; }
  std::int64_t Length() const;
  std::int64_t RecordCount() const { return Length() / recordLength_; }
  // The records from the byte at `from`, a whole number of records into the file, to its end.
  FileReading ReadFrom(std::int64_t from, const RecordsVisitor& visit) const;
  // As many of the bytes from that place as the file holds.
  std::string ReadAt(std::int64_t from, int count) const;

  // Whether the file system lets the file grow only at its end. Such a file takes a record only
  // at its end and after whole records, and nothing that went into it can be taken back. A record
  // that it refuses before any of it went in may be tried again; one that went in only in part, or
  // that could not be flushed to the disk, or a file that ends in a torn record, is a
  // LastingFileError.
  bool AppendOnly() const { return appendOnly_; }

  // Both return once the record is on the disk. A record that would take the file past this
  // process's limit on the size of a file, or need room that the disk has not got, is refused
  // before any of it is written. After a failure the file holds what it held, or else the failure
  // is a LastingFileError.
  void Write(std::int64_t index, std::string_view record);
  void Append(std::string_view record) { Write(RecordCount(), record); }

 private:
  std::filesystem::path path_;
  int recordLength_;
  FileHandle file_;
  FileIdentity identity_;
  bool appendOnly_ = false;
};

}  // namespace trig
