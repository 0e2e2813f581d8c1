#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locked_file.h"
#include "records/formats.h"

// How patient the program is with data files that others are using.
namespace trig {

// Long enough for another program to finish one write.
inline constexpr double kBriefPatience = 2;

// Repeats the attempt, with the windows alive and the hourglass showing from its first failure,
// until it throws no FileError or the seconds have passed. Returns the reason for the last failure,
// or nothing on success. A LastingFileError is the last failure at once.
[[nodiscard]] std::optional<std::string> KeepTrying(double seconds,
                                                    const std::function<void()>& attempt);

// Ends the program, with a message that names the file, its folder and the reason, when the
// attempt to read it keeps failing.
void ReadOrEnd(const std::filesystem::path& folder, const DataFile& file,
               const std::function<void()>& attempt);

// Ends the program, with a message that says what happened, when the change cannot be made within
// 45 seconds, or at once when trying again cannot help. The 45 seconds' message names the file,
// its folder and the last reason. Nothing is written into a file whose end holds line breaks.
void SaveOrEnd(const std::filesystem::path& folder, const DataFile& file,
               const std::function<void(LockedFile&)>& change);

// Whether the bytes hold a line break, which no record of a data file holds. Fast on many records.
bool HoldsLineBreak(std::string_view bytes);

// What is wrong with a file that does, in words that follow its name.
inline constexpr char kHoldsLineBreaks[] =
    "holds line breaks, though its records must follow one another without them";

// Turns a visitor of single records into one of many.
template <typename Visit>
RecordsVisitor EachRecord(const DataFile& file, Visit visit) {
  return [length = file.recordLength, visit](std::string_view records) {
    for (; !records.empty(); records.remove_prefix(length)) visit(records.substr(0, length));
  };
}

}  // namespace trig
