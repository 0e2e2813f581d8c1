#include "forms/side_windows.h"

#include <QEvent>
#include <QPushButton>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/qt.h"

namespace trig {
namespace {

QWidget* NewCloseButton(QDialog* window) {
  auto* button = new QPushButton("Close", window);
  button->setGeometry(FromTwips(6600, 120, 1095, 375));
  QObject::connect(button, &QPushButton::clicked, window, &QDialog::close);
  return button;
}

}  // namespace

UtilityForm::UtilityForm() : picUtility(this) {
  constexpr Rect kInside{0, 0, 525, 226};
  setWindowTitle("Reasons - Explanations");
  setFixedSize(kInside.width, kInside.height);
  CenterForm(*this);
  picUtility.Move(kInside);
  picUtility.SetVisible(true);
  NewCloseButton(this);
}

bool UtilityForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && onActivate) onActivate();
  return QDialog::event(event);
}

HintsForm::HintsForm() : picRulesAndHints(this), cmdClose_(NewCloseButton(this)) {
  setWindowTitle("Hints");
  picRulesAndHints.SetVisible(true);
}

void HintsForm::FitPicture() {
  constexpr int kMargin = 8;
  const QSize picture = picRulesAndHints.widget().size();
  cmdClose_->move((picture.width() - cmdClose_->width()) / 2, picture.height() + kMargin);
  setFixedSize(picture + QSize(0, cmdClose_->height() + 2 * kMargin));
  CenterForm(*this);
}

UtilityForm& frmGeoUtility() { return SharedForm<UtilityForm>(); }
HintsForm& frmRulesAndHints() { return SharedForm<HintsForm>(); }

}  // namespace trig
