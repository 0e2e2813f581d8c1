#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trig {

// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  // Makes the folders that the name passes through.
  void Write(const std::string& name, std::string_view bytes) const;
  // Empty for a missing file.
  std::string Read(const std::string& name) const;

  const std::filesystem::path path;
};

}  // namespace trig
