#pragma once

#include <functional>

#include "flow/starter.h"

namespace trig {

using LessonRunner = std::function<LessonOutcome(const LessonRequest&)>;

enum class MenuOutcome { Exit, Closed };

// The main menu, for whoever is logged in. It is hidden while a lesson runs.
MenuOutcome frmMenu(const LessonRunner& runLesson);

}  // namespace trig
