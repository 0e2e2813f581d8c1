#include "forms/surfaces.h"

#include <QGroupBox>

#include "base/fatal.h"
#include "forms/lesson_form.h"

namespace trig {
namespace {

PictureBox& At(std::deque<PictureBox>& boxes, int position) {
  Require(position >= 0 && position < std::ssize(boxes), "no such picture box");
  return boxes[position];
}

}  // namespace

PictureBox& pnlLesson() { return frmPR().pnlLesson; }
PictureBox& picWiperBox() { return frmPR().picWiperBox; }
PictureBox& picCommentBox(int index) { return At(frmPR().picCommentBox, index - 1); }
PictureBox& picGraph2D(int index) { return At(frmPR().picGraph2D, index - 1); }
PictureBox& picAnswer(int index) { return At(frmPR().picAnswer, index - 1); }
PictureBox& picGalleryImage(int index) { return At(frmPR().picGalleryImage, index); }
PictureBox& picNotes(int index) { return At(frmPR().picNotes, index - 1); }
PictureBox& picPrintCellBox() { return frmPR().picPrintCellBox; }
PictureBox& picPrintCell(int index) { return At(frmPR().picPrintCell, index - 1); }

void PlaceOverLesson(PictureBox& overlay, Rect rect) {
  overlay.Move(rect.MovedBy(pnlLesson().Bounds().TopLeft()));
}

void DisableAnimSpeedFrame() { frmPR().fraAnimSpeed->setEnabled(false); }
void EnableAnimSpeedFrame() { frmPR().fraAnimSpeed->setEnabled(true); }

}  // namespace trig
