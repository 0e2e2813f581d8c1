#include "records/verdict.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/text.h"
#include "platform/patience.h"
#include "platform/programs.h"

namespace trig {
namespace {

// No record of a data file holds one. Fast on many records.
bool HoldsLineBreak(std::string_view bytes) {
  return std::memchr(bytes.data(), '\n', bytes.size()) ||
         std::memchr(bytes.data(), '\r', bytes.size());
}

bool Fits(char kind, char c) {
  const auto code = static_cast<unsigned char>(c);
  switch (kind) {
    case '#':
      return IsDigit(c);
    case 'A':
      return !IsDigit(c) && IsStorable(code);
    default:
      return IsStorable(code);
  }
}

// Whether the bytes, a record or the first bytes of one, hold what its layout says.
bool FollowsLayout(const DataFile& file, std::string_view bytes) {
  if (!file.layout) return false;
  const std::string_view layout = file.layout;
  for (std::size_t at = 0; at < bytes.size() && at < layout.size(); ++at) {
    if (!Fits(layout[at], bytes[at])) return false;
  }
  return true;
}

// What a reading finds, or a rereading of the file from a whole record on.
struct Findings {
  bool lineBreaks = false;
  bool inStep = true;
  std::string lastRecord;
};

// What the readings of a file's parts find of the whole file.
Findings Merged(const std::vector<Findings>& parts) {
  Findings whole;
  for (const Findings& part : parts) {
    whole.lineBreaks = whole.lineBreaks || part.lineBreaks;
    whole.inStep = whole.inStep && part.inStep;
    if (!part.lastRecord.empty()) whole.lastRecord = part.lastRecord;
  }
  return whole;
}

// How many parts of a file of that many bytes are read at once.
int PartsOf(std::uintmax_t size, int mostParts) {
  constexpr std::uintmax_t kLeastPart = 1 << 20;  // bytes: a shorter part is not worth a thread
  return static_cast<int>(std::clamp<std::uintmax_t>(size / kLeastPart, 1, std::max(mostParts, 1)));
}

// Looks over each run of records as it is read. Whether they stand in step matters only where the
// file ends in a torn record, and that is known before the reading begins.
RecordsVisitor Examining(const DataFile& file, bool torn, Findings& findings,
                         const RecordsVisitor& visit) {
  return [&file, torn, &findings, visit](std::string_view records) {
    findings.lineBreaks = findings.lineBreaks || HoldsLineBreak(records);
    for (std::size_t at = 0; torn && findings.inStep && at < records.size();
         at += file.recordLength) {
      findings.inStep = FollowsLayout(file, records.substr(at, file.recordLength));
    }
    findings.lastRecord = records.substr(records.size() - file.recordLength);
    if (visit) visit(records);
  };
}

// Judges the reading of the whole file, or of its part from `from` on.
void Conclude(FileVerdict& verdict, const FileReading& reading, const Findings& findings,
              std::int64_t from) {
  verdict.found = reading.found;
  verdict.identity = reading.identity;
  verdict.appendOnly = reading.appendOnly;
  verdict.length = reading.length;
  const bool wholeFile = from == 0;
  verdict.lineBreaks = (!wholeFile && verdict.lineBreaks) || findings.lineBreaks ||
                       HoldsLineBreak(reading.tail);
  verdict.inStep = (wholeFile || verdict.inStep) && findings.inStep;
  if (!findings.lastRecord.empty() || wholeFile) verdict.lastRecord = findings.lastRecord;
  if (reading.tail.empty()) {
    verdict.end = FileEnd::Whole;
  } else if (!verdict.lineBreaks && verdict.inStep && FollowsLayout(verdict.file, reading.tail)) {
    verdict.end = FileEnd::CutShort;
  } else {
    verdict.end = FileEnd::Damaged;
  }
}

// Reads the file again under the lock, from a whole record on.
void Reread(FileVerdict& verdict, const LockedFile& locked, std::int64_t from) {
  Findings findings;
  const bool torn = locked.Length() % verdict.file.recordLength != 0;
  const FileReading reading =
      locked.ReadFrom(from, Examining(verdict.file, torn, findings, {}));
  Conclude(verdict, reading, findings, from);
}

}  // namespace

std::string FileVerdict::Named() const { return Text(file.name, " in ", FolderName(folder)); }

std::optional<std::string> FileVerdict::WhyUnsavable() const {
  if (unreadable) return Text("cannot be read (", *unreadable, ")");
  if (auto why = WhyToMend()) return why;
  if (unwritable) return Text("cannot be written, since ", *unwritable);
  return {};
}

std::optional<std::string> FileVerdict::WhyToMend() const {
  if (lineBreaks) return kHoldsLineBreaks;
  if (end == FileEnd::Damaged && !inStep) {
    return Text("is not a whole number of its ", file.recordLength,
                "-character records, and they do not follow one another in step, as when a "
                "record of another length was written by hand");
  }
  if (end == FileEnd::Damaged) {
    return Text("ends in ", length % file.recordLength,
                " characters that are not the beginning of one of its ", file.recordLength,
                "-character records");
  }
  if (appendOnly && end == FileEnd::CutShort) {
    return "can only be added to, and its last record is cut short";
  }
  return {};
}

FileVerdict Judge(const std::filesystem::path& folder, const DataFile& file,
                  const ReadingStart& start, int mostParts) {
  FileVerdict verdict{.folder = folder, .file = file};
  verdict.unreadable = KeepTrying(kBriefPatience, [&] {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(verdict.Path(), missing);
    const bool torn = !missing && size % file.recordLength != 0;
    const int parts = missing ? 1 : PartsOf(size, mostParts);
    std::vector<Findings> findings(parts);
    const FileReading reading =
        ReadRecords(verdict.Path(), file.recordLength, parts, [&](int part) {
          return Examining(file, torn, findings[part], start ? start(part) : RecordsVisitor());
        });
    Conclude(verdict, reading, Merged(findings), 0);
  });
  verdict.unwritable = WhyNotWritable(verdict.Path());
  return verdict;
}

void Recheck(FileVerdict& verdict, const LockedFile& locked) {
  const std::int64_t length = locked.Length();
  const int recordLength = verdict.file.recordLength;
  if (locked.Identity() != verdict.identity || length < verdict.length) {
    return Reread(verdict, locked, 0);
  }
  if (length == verdict.length) return;
  // Records added since stand after the last whole one that the reading found, unless the
  // records have moved.
  const std::int64_t from = verdict.length - verdict.length % recordLength;
  const std::int64_t last = from - recordLength;
  if (last >= 0 && locked.ReadAt(last, recordLength) != verdict.lastRecord) {
    return Reread(verdict, locked, 0);
  }
  Reread(verdict, locked, from);
}

void NoteSaved(FileVerdict& verdict, const LockedFile& locked) {
  const std::int64_t length = locked.Length();
  const int recordLength = verdict.file.recordLength;
  verdict.found = true;
  verdict.identity = locked.Identity();
  verdict.length = length;
  if (length % recordLength == 0) verdict.end = FileEnd::Whole;
  verdict.lastRecord = length >= recordLength ? locked.ReadAt(length - recordLength, recordLength)
                                              : std::string();
}

}  // namespace trig
