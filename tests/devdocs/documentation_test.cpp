#include "devdocs/documentation.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include "base/scoped_value.h"
#include "devdocs/drawing_demos.h"
#include "flow/scoring.h"
#include "flow/starter.h"
#include "forms/lesson_form.h"
#include "forms/surfaces.h"
#include "support/student.h"

namespace trig {
namespace {

void Start() {
  StartLesson({.lessons = {{kDocumentationTitle, ShowDeveloperDocumentation}}},
              {kDocumentationTitle, 1, 2});
}

TEST(Documentation, RunsThroughToTheTestingCounter) {
  const ScopedValue counter(gTestingCounter, 0);
  Student student;
  student.Then([] { EXPECT_FALSE(IsShowing("LESSON TEST")); }).KeepsClicking("CONTINUE");
  student.Then([] { FrontWindow().findChild<QLineEdit*>()->setText("25"); }).Clicks("OK");
  student.Clicks("CONTINUE");
  Start();
  EXPECT_EQ(gTestingCounter, 25);
}

TEST(Documentation, EachRoutineInTheListDrawsSomethingOfItsOwn) {
  std::vector<QImage> drawings;
  const auto expectNewDrawing = [&] {
    const QImage drawing = pnlLesson().canvas().Image().copy(320, 50, 350, 300);
    EXPECT_EQ(std::ranges::count(drawings, drawing), 0) << "entry " << drawings.size();
    drawings.push_back(drawing);
  };
  Student student;
  student.Clicks("8").Then(expectNewDrawing);
  for (int row = 0; row < std::ssize(DrawingDemos()); ++row) {
    student.Then([row] {
      QListWidget& list = *frmPR().lstDrawingSubs;
      list.scrollToItem(list.item(row));
      Click(*list.viewport(), list.visualItemRect(list.item(row)).center());
    });
    student.Then(expectNewDrawing);
  }
  student.Clicks("CONTINUE").Sees("Lesson Concept Screen 9 of 9").Clicks("Return to Menu");
  Start();
}

}  // namespace
}  // namespace trig
