#pragma once

#include <QDialog>

#include <functional>

#include "platform/picture_box.h"

// Two small windows beside the lesson window, each a picture box and a "Close" button.
namespace trig {

class UtilityForm : public QDialog {
 public:
  UtilityForm();

  PictureBox picUtility;
  std::function<void()> onActivate;

 protected:
  bool event(QEvent* event) override;
};

class HintsForm : public QDialog {
 public:
  HintsForm();

  // Sizes and centres the window, with the button under the picture.
  void FitPicture();

  PictureBox picRulesAndHints;

 private:
  QWidget* cmdClose_;
};

UtilityForm& frmGeoUtility();
HintsForm& frmRulesAndHints();

}  // namespace trig
