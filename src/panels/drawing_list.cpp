#include "panels/drawing_list.h"

#include <QListWidget>

#include "forms/lesson_form.h"
#include "platform/qt.h"

namespace trig {

void lstDrawingSubsFill(const std::vector<std::string>& names) {
  QListWidget& list = *frmPR().lstDrawingSubs;
  list.clear();
  for (const std::string& name : names) list.addItem(ToQt(name));
}

void lstDrawingSubsPlace(CellBlock block) {
  constexpr double kColumnTwips = 7550 / 41.6;
  constexpr double kRowTwips = 6070 / 22.28;
  frmPR().lstDrawingSubs->setGeometry(
      FromTwips(block.col * kColumnTwips + 965, (block.row - 2) * kRowTwips + 90,
                block.width * kColumnTwips, block.height * kRowTwips));
}

void lstDrawingSubsShow() { frmPR().lstDrawingSubs->show(); }
void lstDrawingSubsHide() { frmPR().lstDrawingSubs->hide(); }

}  // namespace trig
