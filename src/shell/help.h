#pragma once

// The modal dialogs of the Help menus.
namespace trig {

void frmHelp();
void frmTechSupport();
void frmAbout();
void frmTour();

}  // namespace trig
