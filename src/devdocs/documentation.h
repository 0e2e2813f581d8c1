#pragma once

namespace trig {

// Shows developers what the library can do that no lesson uses. It runs as a lesson.
void ShowDeveloperDocumentation();

}  // namespace trig
