#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/locked_file.h"
#include "platform/patience.h"
#include "records/formats.h"
#include "records/verdict.h"

// Reading and changing data files that others are using.
namespace trig {

// Makes the change under the file's lock, once the verdict, brought up to date there, lets
// anything be written into the file. Ends the program, with a message that names the file and its
// folder and says what happened, when the change cannot be made within 45 seconds, or at once when
// trying again cannot help.
void SaveOrEnd(FileVerdict& verdict, const std::function<void(LockedFile&)>& change);

// Turns a visitor of single records into one of many.
template <typename Visit>
RecordsVisitor EachRecord(const DataFile& file, Visit visit) {
  return [length = file.recordLength, visit](std::string_view records) {
    for (; !records.empty(); records.remove_prefix(length)) visit(records.substr(0, length));
  };
}

}  // namespace trig
