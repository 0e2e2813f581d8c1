#include "panels/hints.h"

#include "forms/gallery.h"
#include "forms/side_windows.h"

namespace trig {

void picRulesAndHintsPrepare(int pictureNumber, Border border) {
  LoadPicture(frmRulesAndHints().picRulesAndHints, picRulesGallery(pictureNumber), border);
  frmRulesAndHints().FitPicture();
}

}  // namespace trig
