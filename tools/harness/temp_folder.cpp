#include "harness/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trig {
namespace {

std::string MakeFolder() {
  std::string name = std::filesystem::temp_directory_path() / "trigcourse-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

}  // namespace

TempFolder::TempFolder() : path(MakeFolder()) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view bytes) const {
  std::filesystem::create_directories((path / name).parent_path());
  std::ofstream(path / name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path / name, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace trig
