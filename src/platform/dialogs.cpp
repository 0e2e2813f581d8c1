#include "platform/dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "base/text.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/qt.h"

namespace trig {
namespace {

QWidget* WindowInFront() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  }
  return nullptr;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                          QMessageBox::Warning, QMessageBox::Critical};
  return kIcons[static_cast<int>(icon)];
}

// A message box takes its size only as it shows, and is placed then.
class PlacedMessageBox : public QMessageBox {
 public:
  PlacedMessageBox(std::string_view text, MessageIcon icon, std::string_view title,
                   StandardButtons buttons, const DialogPlace& place)
      // A blank, or Qt would put the program's name in the title bar.
      : QMessageBox(ToQt(icon), trig::ToQt(title.empty() ? " " : title), trig::ToQt(text), buttons),
        place_(place) {
    setTextFormat(Qt::PlainText);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid && !title.empty()) {
      grid->addItem(new QSpacerItem(TitleBarWidth(title), 0), grid->rowCount(), 0, 1,
                    grid->columnCount());
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (place_) move(trig::ToQt(place_(width(), height())));
  }

 private:
  const DialogPlace& place_;
};

int RunMessageBox(std::string_view text, MessageIcon icon, std::string_view title,
                  QMessageBox::StandardButtons buttons, const DialogPlace& place = {}) {
  PlacedMessageBox box(text, icon, title, buttons, place);
  return RunModal(box);
}

}  // namespace

int TitleBarWidth(std::string_view title) {
  constexpr Font kTitleBarFont{.face = Typeface::Verdana, .size = 9, .bold = true};
  constexpr int kIconAndButtons = 128;
  return TextWidth(title, kTitleBarFont) + kIconAndButtons;
}

int RunModal(QDialog& dialog) {
  return RunModal(dialog, [] { return false; });
}

void ShowModal(QDialog& dialog) {
  if (dialog.isVisible()) return;
  QWidget* owner = WindowInFront();
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  dialog.winId();
  if (owner) dialog.windowHandle()->setTransientParent(owner->windowHandle());
  dialog.show();
  // The window manager shows the dialog in its own time, and until then nothing painted reaches
  // the screen. Painted then, it is not left blank by work that keeps the events waiting.
  constexpr int kPatienceMs = 2000;
  QTimer patience;
  patience.setSingleShot(true);
  patience.start(kPatienceMs);
  // This waits for the window system, not for the student, and so goes past the host.
  while (!dialog.windowHandle()->isExposed() && patience.isActive()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  dialog.repaint();
  QCoreApplication::processEvents();
}

int RunModal(QDialog& dialog, const std::function<bool()>& interrupted) {
  QWidget* owner = dialog.isVisible() ? nullptr : WindowInFront();
  ShowModal(dialog);
  // Some window managers offer to minimise a dialog all the same, and take the windows under it
  // along; on a desktop without a task bar nothing would bring them back.
  const QObject whileShown;
  QObject::connect(
      dialog.windowHandle(), &QWindow::windowStateChanged, &whileShown,
      [&dialog, owner](Qt::WindowState state) {
        if (state == Qt::WindowNoState) return;
        if (owner && owner->isMinimized()) owner->showNormal();
        dialog.showNormal();
      },
      Qt::QueuedConnection);
  TheHost().WaitUntil([&] { return !dialog.isVisible() || interrupted(); });
  return dialog.result();
}

void CenterForm(QWidget& form) {
  const QRect screen = form.screen()->availableGeometry();
  const QSize size = form.frameSize();
  form.move(screen.x() + std::max(0, screen.width() / 2 - size.width() / 2),
            screen.y() + std::max(0, screen.height() / 2 - size.height() / 2));
}

void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) {
  RunMessageBox(text, icon, title, QMessageBox::Ok);
}

bool AskYesNo(std::string_view question, MessageIcon icon, std::string_view title,
              const DialogPlace& place) {
  return RunMessageBox(question, icon, title, QMessageBox::Yes | QMessageBox::No, place) ==
         QMessageBox::Yes;
}

std::string InputBox(std::string_view prompt) {
  QInputDialog box;
  box.setWindowTitle(" ");
  box.setLabelText(ToQt(prompt));
  return RunModal(box) == QDialog::Accepted ? box.textValue().toLatin1().toStdString() : "";
}

int GetLetterChoice(int count) {
  const std::string last(1, static_cast<char>('A' + std::abs(count) - 1));
  for (;;) {
    const std::string answer = ToUpper(InputBox("Enter a letter from A to " + last));
    if (answer >= "A" && answer <= last) return answer.front() - 'A' + 1;
    QApplication::beep();
  }
}

}  // namespace trig
