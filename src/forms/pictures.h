#pragma once

#include "base/color.h"

class QIcon;
class QPainter;
class QPoint;
class QWidget;

// The small pictures of the sections and the verdicts, drawn sharp at any display scale.
namespace trig {

enum class Picture { Book, Blackboard, Pencil, MarkedPaper, Correct, Incorrect };

inline constexpr int kPictureSide = 50;

// Of their outlines, and of the words that go with them.
inline constexpr Color kPictureInk{0x14, 0x23, 0x5C};

void DrawPicture(QPainter& painter, Picture picture, QPoint topLeft);

// A control that shows the picture.
QWidget* NewPictureView(Picture picture, QWidget* parent);

// The program's own: an angle in the unit circle, drawn for each size a desktop asks for.
QIcon CourseIcon();

}  // namespace trig
