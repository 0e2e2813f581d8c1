#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/locked_file.h"
#include "records/formats.h"

// What the program knows of a data file from one reading of it. The login reads each file once,
// and the login's first box, the login, the diagnostic test and every save take their answers from
// that reading. A save, under its lock, looks only at what may have changed since.
namespace trig {

// How a file's records end.
enum class FileEnd {
  Whole,  // after whole records, or empty
  // Whole records in step, then the first bytes of one, as a save that was killed leaves them. The
  // next record is written over those bytes.
  CutShort,
  Damaged,  // anything else: nothing is written into the file
};

struct FileVerdict {
  std::filesystem::path folder;
  DataFile file;
  bool found = false;
  // Why it cannot be read, or written, in words that follow "cannot be read" and "cannot be
  // written, since".
  std::optional<std::string> unreadable;
  std::optional<std::string> unwritable;
  bool appendOnly = false;
  FileIdentity identity;
  std::int64_t length = 0;
  bool lineBreaks = false;  // anywhere: its lines are not its records
  bool inStep = true;       // every whole record stands where a record begins
  FileEnd end = FileEnd::Whole;
  // The last whole record, by which a save sees that the records still stand where they stood.
  std::string lastRecord;

  std::filesystem::path Path() const { return folder / file.name; }
  // As messages name it: "RECORDS.DAT in /school/courses".
  std::string Named() const;

  // Why no record can be saved in it, in words that follow its name; nothing when one can.
  std::optional<std::string> WhyUnsavable() const;
  // Why a teacher must mend it before anything can be saved in it, in words that follow its name:
  // what a hand, or another program, has done to it. Nothing when it needs no mending, even if it
  // cannot be written for now.
  std::optional<std::string> WhyToMend() const;
};

// Gives the visitor of a part of the file, for one attempt at reading it, which starts afresh with
// part 0.
using ReadingStart = std::function<RecordsVisitor(int part)>;

// Reads the file once, and visits its whole records. A long file is read in as many as `mostParts`
// parts at once, whose visitors then run at the same time. A file that cannot be read is tried
// again briefly, for another program may be writing it, and then judged unreadable.
FileVerdict Judge(const std::filesystem::path& folder, const DataFile& file,
                  const ReadingStart& start = {}, int mostParts = 1);

// Under a save's lock, brings the verdict up to date: with records that others have added since,
// a torn one that a killed save left, or a line break put in by hand. The whole file is read again
// only where its records may have moved.
void Recheck(FileVerdict& verdict, const LockedFile& locked);

// After a save, which has changed the file under the same lock.
void NoteSaved(FileVerdict& verdict, const LockedFile& locked);

// What is wrong with a file that does, in words that follow its name.
inline constexpr char kHoldsLineBreaks[] =
    "holds line breaks, though its records must follow one another without them";

}  // namespace trig
