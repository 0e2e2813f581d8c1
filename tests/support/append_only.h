#pragma once

#include <filesystem>

namespace trig {

// Gives an existing file the file system's append-only attribute for as long as it lives, and then
// takes it away, so that the file can be removed.
class AppendOnly {
 public:
  explicit AppendOnly(std::filesystem::path path);
  AppendOnly(const AppendOnly&) = delete;
  ~AppendOnly();

  // False where the file system refuses the attribute: the test is then to be skipped.
  bool Holds() const { return holds_; }

 private:
  std::filesystem::path path_;
  bool holds_;
};

}  // namespace trig
