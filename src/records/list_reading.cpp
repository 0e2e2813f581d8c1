#include "records/list_reading.h"

#include <algorithm>

#include "platform/locked_file.h"
#include "platform/programs.h"
#include "records/file_access.h"

namespace trig {
namespace {

using Kind = ListPiece::Kind;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsCapital(char c) {
  const int code = CharCode(c);
  return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}

// A letter, a blank, or punctuation that a name may hold, as in "Anne-Marie O'Neil Jr.".
bool IsNameCharacter(char c) {
  return IsLetter(c) || c == ' ' || c == '\'' || c == '-' || c == '.';
}

// What an editor that saves UTF-8 may write first, which belongs to no record.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using ShapeOf = std::function<RecordShape(std::string_view record)>;

// The places of the records that begin with the letter of a name, read whole with their numbers
// in place, and are followed by the name that begins the next, a line break or the end. They are
// chosen so that as many as can be are records, and each as early as it can be. Between choices
// that make as many records, the one wins where more of them are followed by a capital, as a name
// begins, or by the end of a line: a record that swallowed the first letter of the next would be
// followed by the rest of a name.
std::vector<bool> RecordStarts(std::string_view bytes, std::size_t length, const ShapeOf& shapeOf) {
  const std::size_t size = bytes.size();
  const auto followed = [&](std::size_t end) {
    return end == size || IsLetter(bytes[end]) || IsLineBreak(bytes[end]);
  };
  const auto fits = [&](std::size_t at) {
    if (at + length > size || !IsLetter(bytes[at]) || !followed(at + length)) return false;
    const RecordShape shape = shapeOf(bytes.substr(at, length));
    return shape.readable && shape.aligned;
  };
  const auto capitalFollows = [&](std::size_t end) {
    return end == size || IsLineBreak(bytes[end]) || IsCapital(bytes[end]);
  };
  // Of such records in the bytes from there on: how many, and how many are followed by a capital.
  std::vector<std::pair<std::int32_t, std::int32_t>> most(size + 1);
  const auto withRecordAt = [&](std::size_t at) {
    const auto [records, capitals] = most[at + length];
    return std::pair(records + 1, capitals + (capitalFollows(at + length) ? 1 : 0));
  };
  std::vector<bool> fitsAt(size + 1);
  for (std::size_t at = size; at-- > 0;) {
    most[at] = most[at + 1];
    if (fits(at)) {
      fitsAt[at] = true;
      most[at] = std::max(most[at], withRecordAt(at));
    }
  }
  std::vector<bool> starts(size);
  for (std::size_t at = 0; at < size;) {
    const bool taken = fitsAt[at] && most[at] == withRecordAt(at);
    starts[at] = taken;
    at += taken ? length : 1;
  }
  return starts;
}

// The list cut into pieces, from where its records lie.
class Cutting {
 public:
  Cutting(std::size_t length, const ShapeOf& shapeOf) : length_(length), shapeOf_(shapeOf) {}

  void Record(std::size_t at) {
    pieces_.push_back({Kind::Record, at, length_, ++places_, inStep_});
  }

  // Bytes without a line break between records, line breaks or the ends of the list, where no
  // record reads whole with its fields in place. One record's length of them is a record that
  // cannot be read. So are several, where each has its numbers in place: otherwise records of
  // other lengths may make up their length. Anything else is one record of the wrong length,
  // where it begins as a record does or makes up a whole line, and else characters of no record.
  void Unplaced(std::string_view unplaced, std::size_t from, bool wholeLine) {
    if (AreRecords(unplaced)) {
      for (std::size_t at = 0; at < unplaced.size(); at += length_) Record(from + at);
      return;
    }
    inStep_ = false;
    if ((IsLetter(unplaced.front()) || wholeLine) && unplaced != kByteOrderMark) {
      pieces_.push_back({Kind::WrongLength, from, unplaced.size(), ++places_, false});
    } else {
      pieces_.push_back({Kind::Stray, from, unplaced.size(), places_, false});
    }
  }

  void LineBreaks(std::size_t from, std::size_t to) {
    inStep_ = false;
    pieces_.push_back({Kind::LineBreaks, from, to - from, places_, false});
  }

  std::vector<ListPiece> Pieces() && { return std::move(pieces_); }

 private:
  bool AreRecords(std::string_view unplaced) const {
    if (unplaced.size() % length_ != 0) return false;
    if (unplaced.size() == length_) return true;
    for (std::size_t at = 0; at < unplaced.size(); at += length_) {
      if (!shapeOf_(unplaced.substr(at, length_)).aligned) return false;
    }
    return true;
  }

  std::size_t length_;
  const ShapeOf& shapeOf_;
  std::vector<ListPiece> pieces_;
  std::int64_t places_ = 0;
  bool inStep_ = true;
};

std::vector<ListPiece> Cut(std::string_view bytes, std::size_t length, const ShapeOf& shapeOf) {
  const std::vector<bool> starts = RecordStarts(bytes, length, shapeOf);
  Cutting cutting(length, shapeOf);
  for (std::size_t at = 0; at < bytes.size();) {
    if (starts[at]) {
      cutting.Record(at);
      at += length;
      continue;
    }
    const bool lineBreaks = IsLineBreak(bytes[at]);
    std::size_t end = at + 1;
    while (end < bytes.size() && !starts[end] && IsLineBreak(bytes[end]) == lineBreaks) ++end;
    if (lineBreaks) {
      cutting.LineBreaks(at, end);
    } else {
      const bool wholeLine = (at == 0 || IsLineBreak(bytes[at - 1])) &&
                             (end == bytes.size() || IsLineBreak(bytes[end]));
      cutting.Unplaced(bytes.substr(at, end - at), at, wholeLine);
    }
    at = end;
  }
  return std::move(cutting).Pieces();
}

// How much of a record of the wrong length a message may show: the name it begins with, as far as
// its field goes, and then as many digits and blanks as the class and student number have. What
// follows may be a password, wherever the numbers end. Where no number follows the name, after a
// blank or a comma, as a spreadsheet writes it, the name may itself be the end of a password.
std::size_t ShownOfWrongLength(std::string_view piece, const DataFile& file) {
  const std::size_t numbersWidth = file.passwordAt - kMaxNameLength;
  std::size_t name = 0;
  while (name < std::min<std::size_t>(piece.size(), kMaxNameLength) &&
         IsNameCharacter(piece[name])) {
    ++name;
  }
  std::size_t shown = name;
  for (std::size_t numbers = 0; shown < piece.size() && numbers < numbersWidth &&
                                (IsDigit(piece[shown]) || piece[shown] == ' ');
       ++numbers) {
    ++shown;
  }
  const std::size_t firstNumber = piece.find_first_not_of(" ,", name);
  const bool numbered = firstNumber != piece.npos && IsDigit(piece[firstNumber]);
  return numbered ? shown : 0;
}

// How many characters a record of the right length has lost from its name, where its numbers are
// not numbers at their place but are that many characters before it. A character went in after
// them, and its password begins that much earlier too.
std::size_t NameShortBy(std::string_view record, const DataFile& file) {
  const std::size_t numbersWidth = file.passwordAt - kMaxNameLength;
  const auto numbersAt = [&](std::size_t at) {
    return std::ranges::all_of(record.substr(at, numbersWidth), IsDigit);
  };
  if (numbersAt(kMaxNameLength)) return 0;
  for (std::size_t lost = 1; lost < numbersWidth; ++lost) {
    if (numbersAt(kMaxNameLength - lost)) return lost;
  }
  return 0;
}

// Where a password may lie, each piece tells by what it is. And a record of the wrong length that
// holds less after its numbers than a password's field may have lost the rest of its password to
// the record after it, which then begins with it.
Secrets SecretsOf(std::string_view bytes, const std::vector<ListPiece>& pieces,
                  const DataFile& file) {
  Secrets secrets(bytes.size());
  if (file.passwordAt == 0) return secrets;
  const std::size_t passwordLength = file.recordLength - file.passwordAt;
  std::size_t moved = 0;
  for (const ListPiece& piece : pieces) {
    const std::string_view text = bytes.substr(piece.at, piece.length);
    std::size_t shown = 0;
    if (piece.kind == Kind::Record) {
      shown = file.passwordAt - NameShortBy(text, file);
      std::fill_n(secrets.begin() + piece.at, std::min(moved, piece.length), true);
    } else if (piece.kind == Kind::WrongLength) {
      shown = ShownOfWrongLength(text, file);
    } else if (piece.kind == Kind::LineBreaks) {
      shown = piece.length;
    }
    for (std::size_t at = piece.at + shown; at < piece.at + piece.length; ++at) {
      // Between records, a blank belongs to no password.
      secrets[at] = piece.kind != Kind::Stray || bytes[at] != ' ';
    }
    const bool numbered = piece.kind == Kind::WrongLength && shown > 0;
    moved = numbered ? passwordLength - std::min(passwordLength, piece.length - shown) : 0;
  }
  return secrets;
}

std::string Characters(std::size_t count) {
  return Text(count, count == 1 ? " character" : " characters");
}

}  // namespace

ListReading::ListReading(const DataFile& file, const ShapeOf& shape, std::string bytes)
    : file_(file),
      bytes_(std::move(bytes)),
      pieces_(Cut(bytes_, file.recordLength, shape)),
      secrets_(SecretsOf(bytes_, pieces_, file)) {}

bool ListReading::Whole() const {
  return std::ranges::all_of(
      pieces_, [](const ListPiece& piece) { return piece.kind == Kind::Record && piece.inStep; });
}

bool ListReading::RecordsInStep() const {
  return std::ranges::none_of(pieces_, [](const ListPiece& piece) {
    return piece.kind == Kind::WrongLength || (piece.kind == Kind::Record && !piece.inStep);
  });
}

std::vector<std::string> ListReading::StepFaults() const {
  std::vector<std::string> faults;
  if (auto lineBreaks = LineBreakFault()) faults.push_back(std::move(*lineBreaks));
  for (const ListPiece& piece : pieces_) {
    if (auto fault = FaultOf(piece)) faults.push_back(std::move(*fault));
  }
  return faults;
}

std::optional<std::string> ListReading::LineBreakFault() const {
  const auto isLineBreaks = [](const ListPiece& piece) { return piece.kind == Kind::LineBreaks; };
  const auto first = std::ranges::find_if(pieces_, isLineBreaks);
  if (first == pieces_.end()) return {};
  // As a text editor leaves a list that is otherwise sound.
  const bool onlyAtTheEnd = first + 1 == pieces_.end();
  return Text(file_.name, " ",
              onlyAtTheEnd ? "ends in a line break, after its last record, though its records "
                             "must follow one another without them"
                           : kHoldsLineBreaks,
              ". docs/data-files.md shows how to mend it.");
}

std::optional<std::string> ListReading::FaultOf(const ListPiece& piece) const {
  if (piece.kind == Kind::WrongLength) {
    return Text("Record ", piece.place, " of ", file_.name, " cannot be read, since it is ",
                Characters(piece.length), " long, not ", file_.recordLength, ": ", Quote(piece),
                ".");
  }
  if (piece.kind == Kind::Stray) {
    const std::string where =
        piece.place == 0 ? "before its first record" : Text("after record ", piece.place);
    return Text(file_.name, " holds ", Characters(piece.length), " ", where, " that belong",
                piece.length == 1 ? "s" : "", " to no record: ", Quote(piece), ".");
  }
  return {};
}

std::string ListReading::Shown(const ListPiece& piece, std::size_t count) const {
  std::string shown = bytes_.substr(piece.at, std::min(count, piece.length));
  for (std::size_t at = 0; at < shown.size(); ++at) {
    if (secrets_[piece.at + at]) shown[at] = '*';
  }
  return shown;
}

std::optional<std::string> ListReading::EncodingFault() const {
  const auto utf8 = SavedAsUtf8(bytes_, secrets_);
  if (!utf8) return {};
  return Text(file_.name, " ", *utf8, ".");
}

template <typename Entry>
ListFile ReadListFile(const std::filesystem::path& folder, const ListLayout<Entry>& layout) {
  const std::filesystem::path path = folder / layout.file.name;
  std::string bytes;
  const auto failure = KeepTrying(kBriefPatience, [&] {
    bytes.clear();
    ReadRecords(path, kListAsBytes, [&](std::string_view some) { bytes += some; });
  });
  if (failure) return {.failure = failure};
  std::error_code unknown;
  if (bytes.empty() && !std::filesystem::exists(path, unknown)) return {};
  return {.reading = ListReading(layout, std::move(bytes))};
}

template ListFile ReadListFile(const std::filesystem::path&, const ListLayout<StudentEntry>&);
template ListFile ReadListFile(const std::filesystem::path&, const ListLayout<ClassEntry>&);

std::string Listing(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index > 0) text += index + 1 == items.size() ? " and " : ", ";
    text += items[index];
  }
  return text;
}

std::string NamesAndRecords(const std::vector<std::string>& names,
                            const std::vector<std::int64_t>& places, const DataFile& file) {
  constexpr std::size_t kMostNames = 5, kNamedOfMany = 3;
  std::vector<std::string> named = names;
  if (named.size() > kMostNames) {
    named.resize(kNamedOfMany);
    named.push_back(Text(names.size() - kNamedOfMany, " others"));
  }
  // Three places or more that follow one another are one run.
  std::vector<std::string> runs;
  for (std::size_t first = 0, last = 0; first < places.size(); first = ++last) {
    while (last + 1 < places.size() && places[last + 1] == places[last] + 1) ++last;
    if (last - first >= 2) {
      runs.push_back(Text(places[first], " to ", places[last]));
    } else {
      for (std::size_t each = first; each <= last; ++each) runs.push_back(NumToStr(places[each]));
    }
  }
  return Text(Listing(named), " (record", places.size() == 1 ? " " : "s ", Listing(runs), " of ",
              file.name, ")");
}

}  // namespace trig
