#pragma once

#include "base/color.h"

class QWidget;

// What the forms have in common.
namespace trig {

void SetColors(QWidget& widget, Color back, Color fore);

}  // namespace trig
