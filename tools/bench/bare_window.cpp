// The floor for start-up time and memory: a Qt window that only says a word.
//   bare_window WIDTH HEIGHT

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel window("bare");
  window.resize(application.arguments().value(1).toInt(), application.arguments().value(2).toInt());
  window.show();
  return application.exec();
}
