#include "platform/programs.h"

#include <QFile>
#include <QProcess>

#include <csignal>

namespace trig {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string FolderName(const std::filesystem::path& folder) {
  std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
  if (!whole.has_filename() && whole.has_relative_path()) whole = whole.parent_path();
  return QFile::decodeName(whole.c_str()).toLatin1().toStdString();
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool StartProgram(const std::filesystem::path& program) {
  const std::filesystem::path path = std::filesystem::absolute(program);
  // The child inherits what is done with signals, and a detached start in Qt 6.4 runs no modifier
  // of ours in it. So the default holds for the moment of the start, in which this program's one
  // thread writes nothing.
  const auto ignored = std::signal(SIGXFSZ, SIG_DFL);
  const bool started = QProcess::startDetached(QFile::decodeName(path.c_str()), {},
                                               QFile::decodeName(path.parent_path().c_str()));
  std::signal(SIGXFSZ, ignored);
  return started;
}

}  // namespace trig
