#include "platform/programs.h"

#include <QFile>
#include <QProcess>

namespace trig {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool StartProgram(const std::filesystem::path& program) {
  const std::filesystem::path path = std::filesystem::absolute(program);
  return QProcess::startDetached(QFile::decodeName(path.c_str()), {},
                                 QFile::decodeName(path.parent_path().c_str()));
}

}  // namespace trig
