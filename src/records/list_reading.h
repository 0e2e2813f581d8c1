#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "records/formats.h"
#include "records/list_text.h"

// A list as it is read, once, at the login or under the lock of Add Student: where its records
// lie, which of them are in step, and where its passwords may lie. This is the one place where a
// list's health is judged; whoever quotes a record, refuses a student or adds one asks it.
namespace trig {

// A stretch of a list, in the order of the file.
struct ListPiece {
  enum class Kind {
    Record,       // as long as the list's records are
    WrongLength,  // what begins as a record does, or makes up a line, but is longer or shorter
    Stray,        // characters between records that belong to none
    LineBreaks,
  };
  Kind kind;
  std::size_t at;
  std::size_t length;
  // Of a record of either length, its place in the file, from 1; of stray characters, that of the
  // record before them, or 0.
  std::int64_t place = 0;
  // Nothing before it is out of step, so it lies where the list's length of record puts it.
  bool inStep = true;
};

// What judging a list needs to know of the characters that would be a record.
struct RecordShape {
  bool readable;
  bool aligned;  // as Parsed has it
};

class ListReading {
 public:
  // The records lie wherever one that reads whole, with its fields in their places, leads to the
  // most such records, the earliest first: so a list is read in step with its beginning as far as
  // it can be, and beyond a record of the wrong length or a line break, where its records begin.
  template <typename Entry>
  ListReading(const ListLayout<Entry>& layout, std::string bytes)
      : ListReading(
            layout.file,
            [&](std::string_view record) {
              const Parsed<Entry> parsed = layout.parse(record);
              return RecordShape{parsed.Readable(), parsed.aligned};
            },
            std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  std::string_view BytesOf(const ListPiece& piece) const {
    return std::string_view(bytes_).substr(piece.at, piece.length);
  }
  const std::vector<ListPiece>& Pieces() const { return pieces_; }

  // Every record is in step and of the list's length, and nothing lies between or after them.
  bool Whole() const;
  // Every record is in step and of the list's length: no entry can be in a record that was not
  // read, or read from the wrong place. Stray characters and line breaks may lie after them.
  bool RecordsInStep() const;

  // What keeps the list from being whole, each in a sentence: its line breaks, then each stretch
  // that is no record of the list's length, in the order of the file.
  std::vector<std::string> StepFaults() const;
  // That it holds line breaks, in a sentence; nothing when it holds none.
  std::optional<std::string> LineBreakFault() const;
  // Why a stretch that is no record of the list's length cannot be read, in a sentence; nothing
  // for the others.
  std::optional<std::string> FaultOf(const ListPiece& piece) const;
  // That it was saved as UTF-8, in a sentence; nothing when it was not.
  std::optional<std::string> EncodingFault() const;

  // In quotes, with a star for every character that may be a password: in a record, its own
  // field; in a record of the wrong length, whatever follows the name and the numbers it begins
  // with; and of stray characters, all but the blanks.
  std::string Quote(const ListPiece& piece) const {
    return QuoteOf(bytes_, secrets_, piece.at, piece.length);
  }
  // The characters of a record from its beginning, as a message may show them, with a star for
  // each that may be a password: the name of a record out of step may begin with the end of the
  // password before it.
  std::string Shown(const ListPiece& piece, std::size_t count) const;

 private:
  ListReading(const DataFile& file, const std::function<RecordShape(std::string_view)>& shape,
              std::string bytes);

  DataFile file_;
  std::string bytes_;
  std::vector<ListPiece> pieces_;
  Secrets secrets_;
};

// Read as bytes, a list shows a torn last record too.
inline constexpr int kListAsBytes = 1;

// Nothing when the file is missing; an empty reading when it is empty.
struct ListFile {
  std::optional<ListReading> reading;
  std::optional<std::string> failure;  // why it cannot be read at all
};

template <typename Entry>
ListFile ReadListFile(const std::filesystem::path& folder, const ListLayout<Entry>& layout);

// An entry that could be read, the place of its record in the file, from 1, and the record.
template <typename Entry>
struct Placed {
  Entry entry;
  std::int64_t place;
  std::string record;
};

// "Ann, Bob and Cy".
std::string Listing(const std::vector<std::string>& items);

// "Ann Lee and Di Ng (records 1 and 2 of STUDENTS.DAT)", or for many, "Ann Lee, Bo Chan, Cy Poe and
// 9 others (records 1 to 12 of STUDENTS.DAT)". The places are in the order of the file.
std::string NamesAndRecords(const std::vector<std::string>& names,
                            const std::vector<std::int64_t>& places, const DataFile& file);

template <typename Entry>
std::string NamesAndRecords(const std::vector<const Placed<Entry>*>& group, const DataFile& file) {
  std::vector<std::string> names;
  std::vector<std::int64_t> places;
  for (const Placed<Entry>* each : group) {
    names.push_back(each->entry.name);
    places.push_back(each->place);
  }
  return NamesAndRecords(names, places, file);
}

}  // namespace trig
