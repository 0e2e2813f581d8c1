#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/geometry.h"

class QDialog;
class QWidget;

namespace trig {

// Shows the dialog over the window in front and waits through the host until it is closed. Every
// dialog is run this way, never with exec(), so that a scripted student can answer it.
int RunModal(QDialog& dialog);
// Returns as soon as `interrupted` holds, too. The dialog then stays up, and may be run again.
int RunModal(QDialog& dialog, const std::function<bool()>& interrupted);

// Shows the dialog as RunModal does, without waiting: for work that the student should see the
// dialog wait for.
void ShowModal(QDialog& dialog);

void CenterForm(QWidget& form);

enum class MessageIcon { None, Information, Warning, Error };

// Texts are Latin-1, and never read as markup.
void ShowMessage(std::string_view text, MessageIcon icon = MessageIcon::None,
                 std::string_view title = "");
// How wide a window must be for the window manager to show the whole title: title bars print in a
// bold sans face of their own, and give part of their width to an icon and buttons.
int TitleBarWidth(std::string_view title);

// Where a dialog shows: the top-left corner of its frame, for its size without the frame.
using DialogPlace = std::function<Point(int width, int height)>;

// Closing the box is a No. Unplaced, it is centred.
bool AskYesNo(std::string_view question, MessageIcon icon = MessageIcon::None,
              std::string_view title = "", const DialogPlace& place = {});
// Empty when cancelled.
std::string InputBox(std::string_view prompt);

// Asks until one of the first `count` letters is typed; A is 1.
int GetLetterChoice(int count);

}  // namespace trig
