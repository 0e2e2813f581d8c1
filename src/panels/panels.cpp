#include "panels/panels.h"

#include "forms/side_windows.h"
#include "panels/comment_boxes.h"
#include "panels/drawing_list.h"
#include "panels/gallery_images.h"
#include "panels/notes.h"
#include "panels/print_cells.h"
#include "panels/utility_window.h"
#include "panels/wiper_box.h"
#include "platform/application.h"

namespace trig {

void ResetPanels() {
  wbResetDontEraseBackground();
  wbRestorePelkoFont();
  wbSetExtraLineSpacing(0);
  wbHide();
  for (int index = 1; index <= kOverlayCount; ++index) {
    picGraph2D(index).SetVisible(false);
    picCommentBoxHide(index);
    lblNotesHide(index);
    picGalleryImageHide(index);
  }
  picPrintCellBoxHide();
  lstDrawingSubsHide();

  if (IsLoaded<UtilityForm>()) {
    picUtilityResetDontEraseBackground();
    picUtilityRestorePelkoFont();
  }
  if (IsLoaded<HintsForm>()) frmRulesAndHints().close();
}

}  // namespace trig
