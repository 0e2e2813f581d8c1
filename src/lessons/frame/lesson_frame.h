#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/choices.h"
#include "base/geometry.h"
#include "base/random.h"

// The one frame that runs every lesson. It starts each screen, draws the problem from its seed,
// waits for and scores the answer, and decides what comes next; a lesson only fills in the script.
namespace trig {

// One teaching screen. It starts on a cleared window and ends with ContinueScreen.
using Concept = void (*)();

template <typename Problem>
struct LessonScript {
  std::string title;
  std::vector<Concept> concepts;

  // An explanation repeats only this, from the same seed, so it shows the problem that was posed.
  Problem (*generate)(Random&);
  Choices (*buildChoices)(const Problem&, Random&);

  // Both start on a cleared window under the banner. The first states the problem and shows its
  // choices; the second states it and works it out, each step ending with ContinueScreen.
  void (*poseProblem)(const Problem&, const Choices&);
  void (*workExample)(const Problem&);

  // For a test, which asks no question twice, and for the examples and practice, which never ask
  // one twice in a row: whether two problems ask the same question, told in another story. Unset,
  // two problems ask one question when they are equal.
  bool (*sameQuestion)(const Problem&, const Problem&) = nullptr;
};

// A script with the type of its problem hidden. Without problems it is teaching screens alone.
struct LessonFrame {
  std::string title;
  std::vector<Concept> concepts;
  std::function<Choices(Random&)> poseProblem;
  std::function<void(Random&)> workExample;
};

// Shows the section that the student is in, and returns when it is left.
void RunLesson(const LessonFrame& lesson);

template <typename Problem>
void RunLesson(const LessonScript<Problem>& script) {
  const auto poseProblem = [&](Random& random) {
    const Problem problem = script.generate(random);
    const Choices choices = script.buildChoices(problem, random);
    script.poseProblem(problem, choices);
    return choices;
  };
  const auto workExample = [&](Random& random) { script.workExample(script.generate(random)); };
  RunLesson(LessonFrame{script.title, script.concepts, poseProblem, workExample});
}

// A scripted lesson as the course lists it, with the questions that its seeds ask.
struct ScriptedLesson {
  std::function<void()> run;
  std::function<bool(int seedA, int seedB)> sameQuestion;
};

template <typename Problem>
ScriptedLesson Scripted(LessonScript<Problem> script) {
  const auto sameQuestion = [generate = script.generate, same = script.sameQuestion](int seedA,
                                                                                     int seedB) {
    Random randomA(seedA), randomB(seedB);
    const Problem a = generate(randomA);
    const Problem b = generate(randomB);
    return same ? same(a, b) : a == b;
  };
  return {[script = std::move(script)] { RunLesson(script); }, sameQuestion};
}

// Ends a step: shows the buttons and waits for CONTINUE. If the student does anything else, it
// leaves the script with an exception that the frame catches.
void ContinueScreen();

// Clears the window in the middle of a concept or an example.
void NewScreen();

// Keeps these pixels of the lesson window in view of the dialog that ends an example or an
// explanation, as it keeps the statement that the first step shows.
void KeepInView(Rect onLessonWindow);

}  // namespace trig
