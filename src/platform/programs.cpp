#include "platform/programs.h"

#include <QFile>
#include <QProcess>

namespace trig {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string FolderName(const std::filesystem::path& folder) {
  std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
  if (!whole.has_filename() && whole.has_relative_path()) whole = whole.parent_path();
  return QFile::decodeName(whole.c_str()).toLatin1().toStdString();
}

bool StartProgram(const std::filesystem::path& program) {
  const std::filesystem::path path = std::filesystem::absolute(program);
  return QProcess::startDetached(QFile::decodeName(path.c_str()), {},
                                 QFile::decodeName(path.parent_path().c_str()));
}

}  // namespace trig
