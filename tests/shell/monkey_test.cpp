// A seeded monkey uses whatever is showing, at any moment. The program must never stop or hang,
// and its records must agree with what the monkey answered.
//   MONKEY_SEED=100 MONKEY_ACTIONS=125000 shell_tests --gtest_filter='*Monkey*/0'

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include <map>

#include "base/curriculum.h"
#include "base/random.h"
#include "flow/events.h"
#include "forms/lesson_form.h"
#include "forms/surfaces.h"
#include "harness/controls.h"
#include "harness/virtual_host.h"
#include "records/record_keeping.h"
#include "shell/program.h"
#include "support/answer_key.h"

namespace trig {
namespace {

// Attempted and correct, summed for each kind of result, unit and lesson.
using Totals = std::map<std::tuple<ResultKind, int, int>, std::pair<int, int>>;

// Keeps its own account of the answers that should count.
class Ledger {
 public:
  void NotePick(int box) {
    if (!CurrentLogin()) return;
    const Pick pick{gLesson.unitNum, gLesson.lessonNum, gLesson.problemSeed, box};
    if (!gLesson.test) {
      if (gLesson.screenMode == ScreenMode::NewProblem) {
        counted_.push_back({{ResultKind::Practice, pick.unitNum, pick.lessonNum}, pick});
      }
      return;
    }
    test_.resize(gLesson.test->answered);
    test_.push_back(pick);
    if (test_.size() < gLesson.test->plan.size()) return;
    const bool isUnitTest = gLesson.test->kind == TestKind::Unit;
    const Totals::key_type key{isUnitTest ? ResultKind::UnitTest : ResultKind::LessonTest,
                               pick.unitNum,
                               isUnitTest ? UnitAt(pick.unitNum).lessons.size() : pick.lessonNum};
    for (const Pick& answer : test_) counted_.push_back({key, answer});
  }

  Totals Expected() const {
    Totals totals;
    for (const auto& [key, pick] : counted_) {
      ++totals[key].first;
      totals[key].second += pick.box == RightBox(pick.unitNum, pick.lessonNum, pick.seed);
    }
    return totals;
  }

 private:
  struct Pick {
    int unitNum, lessonNum, seed, box;
  };
  std::vector<Pick> test_;
  std::vector<std::pair<Totals::key_type, Pick>> counted_;
};

class Monkey {
 public:
  Monkey(int seed, int actions) : random_(seed), actionsLeft_(actions) {
    host_.nextSeed = random_.Below(kSeedCount);
    host_.onWait = [this] { ActWhileWaiting(); };
    host_.onSleep = [this] {
      if (random_.Below(400) == 0) Act();
    };
  }

  bool Tired() const { return actionsLeft_ <= 0; }
  Ledger ledger;

 private:
  template <typename Item>
  Item AnyOf(const std::vector<Item>& items) {
    return items[random_.Below(static_cast<int>(items.size()))];
  }

  template <typename Widget>
  std::vector<Widget*> Showing() {
    std::vector<Widget*> widgets;
    for (Widget* widget : FrontWindow().findChildren<Widget*>()) {
      if (widget->isVisible()) widgets.push_back(widget);
    }
    return widgets;
  }

  void ActWhileWaiting() {
    const bool picking = &FrontWindow() == &frmPR() && PosesProblem(gLesson.screenMode);
    Act();
    if (picking && gRequests.answerChoice && !gRequests.Leaving()) {
      ledger.NotePick(gRequests.answerChoice);
    }
    host_.thinkingTime = random_.Below(8) == 0 ? 0.03 : 2;
    if (random_.Below(50) == 0) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Act() {
    if (--actionsLeft_ < -2000) throw std::runtime_error("there is no way out of the program");
    const int roll = random_.Below(100);
    if (Tired()) return roll < 50 ? CloseByTitleBar() : ClickAnyButton();
    // Mostly it gets on with the course, or it would never see the end of a test.
    if (&FrontWindow() == &frmPR() && random_.Below(100) < 85) return GoOn();
    for (const char* caption : {"Log In", "Start Lesson"}) {
      if (FindButton(caption) && random_.Below(2) == 0) return PickAndClick(caption);
    }
    if (roll < 50) return ClickAnyButton();
    if (roll < 70) return ClickAnywhere();
    if (roll < 88) return PressAnyKey();
    if (roll < 93) return TypeSomething();
    if (roll < 97) return ChooseAnyMenuItem();
    CloseByTitleBar();
  }

  void PickAndClick(const char* caption) {
    for (QListWidget* list : Showing<QListWidget>())
      list->setCurrentRow(random_.Below(list->count()));
    Click(caption);
  }

  void GoOn() {
    if (FindButton("CONTINUE")) return random_.Below(8) == 0 ? ClickAnyButton() : Click("CONTINUE");
    PictureBox& box = picAnswer(random_.Rand(1, kOverlayCount));
    if (box.Visible()) Click(box.widget());
  }

  void ClickAnyButton() {
    if (const auto buttons = Showing<QAbstractButton>(); !buttons.empty()) Click(*AnyOf(buttons));
  }

  void ClickAnywhere() {
    const QWidget& window = FrontWindow();
    const QPoint at(random_.Below(window.width()), random_.Below(window.height()));
    QWidget* widget = window.childAt(at);
    // These two would open a pop-up, which is not a window that the monkey can see.
    if (!widget || widget->inherits("QMenuBar") || widget->inherits("QComboBox")) return;
    const QPoint inside = widget->mapFrom(&window, at);
    random_.Below(3) == 0 ? DoubleClick(*widget, inside) : Click(*widget, inside);
  }

  void PressAnyKey() {
    PressKey(AnyOf<Qt::Key>({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Up,
                             Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_F12}));
  }

  void TypeSomething() {
    for (QLineEdit* field : Showing<QLineEdit>()) {
      field->setText(AnyOf<QString>({"", "3", "zpul", "sine", "Zoë", "π", QString(40, 'x')}));
    }
  }

  void ChooseAnyMenuItem() {
    std::vector<QAction*> items;
    for (const QMenu* menu : FrontWindow().findChildren<QMenu*>()) {
      for (QAction* item : menu->actions()) {
        if (menu->menuAction()->isVisible() && item->isVisible()) items.push_back(item);
      }
    }
    if (!items.empty()) AnyOf(items)->trigger();
  }

  VirtualHost host_;
  Random random_;
  int actionsLeft_;
};

int Setting(const char* name, int otherwise) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
  const int seed = Setting("MONKEY_SEED", 0) + GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  const bool network = seed % 2 == 1;
  const TempFolder folder;
  folder.Write("CLASSES.DAT", "Period 1                   07001");
  folder.Write("STUDENTS.DAT", network ? "Ann Lee              0101      "
                                         "Bob Ray              0102zpul  "
                                       : "Ann Lee              991 ");
  folder.Write("course/trigcourse.conf", "mode = network\npassword_offset = 7\n");

  Monkey monkey(seed, Setting("MONKEY_ACTIONS", 6000));
  while (!monkey.Tired()) ASSERT_EQ(RunProgram(network ? folder.path / "course" : folder.path), 0);

  Totals recorded;
  for (const ResultEntry& result : ReadResults(folder)) {
    auto& [attempted, correct] = recorded[{result.kind, result.unitNum, result.lessonNum}];
    attempted += result.attempted;
    correct += result.correct;
  }
  EXPECT_FALSE(recorded.empty());
  EXPECT_EQ(recorded, monkey.ledger.Expected());
  std::cout << ReadResults(folder).size() << " records, of " << recorded.size() << " kinds\n";
  ResetRecords();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 4));

}  // namespace
}  // namespace trig
