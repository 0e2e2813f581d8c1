#include "shell/help.h"

#include "base/text.h"
#include "forms/information_dialogs.h"
#include "records/record_keeping.h"

namespace trig {
namespace {

HelpPage GettingStarted() {
  return {
      "Getting Started",
      {{"The course",
        "There are twenty lessons in five units: three units of trigonometry, one of series and "
        "progressions, and one of probability. Later lessons build on earlier ones, but you may "
        "take them in any order."},
       {"Starting a lesson",
        "On the main menu, click a unit on the left and a lesson on the right, and then \"Start "
        "Lesson\". A double-click on the lesson does the same."},
       {"Leaving a lesson",
        "Click \"Return to Menu\" or press Esc, and your practice results are recorded. Exit on "
        "the lesson window's File menu records them too, and ends the program."},
       {"What you need",
        "Keep paper, a pencil and a calculator at hand, and work each problem out before you look "
        "at the answers."}}};
}

HelpPage InALesson() {
  return {
      "In a Lesson",
      {{"Lesson Concept",
        "The buttons on the right choose a section. The first teaches the idea, step by step: "
        "click CONTINUE for the next step, or a numbered square to go to that screen."},
       {"See Examples",
        "Watch problems being solved, as many as you like. \"Slower\", \"Faster\" and \"Turbo\" "
        "set the speed of the animation."},
       {"Practice Problems",
        "Click the box containing the best answer. You may then try the problem again, try a "
        "different one or see it explained. Only your first answer to a problem is counted."},
       {"Lesson Test",
        "When you feel ready, take the test. \"Definition of Angle\" is the one lesson without "
        "examples, practice or a test."}}};
}

HelpPage Tests() {
  return {
      "Tests",
      {{"Lesson tests",
        "A lesson test has five problems. You see how you did when you have answered them all."},
       {"Unit tests",
        "The last entry of each unit is its test. You choose whether it has two, three or four "
        "problems from each lesson."},
       {"Reviewing",
        "From the results you can go back to any problem, compare your answer with the correct "
        "one, and see an explanation."},
       {"Passing", Text("The passing grade is ", CurrentStatus().PassingPercent(),
                        "%. You may take a test again, with new problems; the last one counts. A "
                        "test that you leave before its end is not graded.")}}};
}

HelpPage YourProgress() {
  return {
      "Your Progress",
      {{"Logging in",
        "When you log in, your results are saved under your name. If you skip the login, they are "
        "forgotten when the program ends."},
       {"The codes beside the lessons",
        "W: you have worked on the practice problems.\n"
        "T: you have taken the test, but your last grade was below the passing grade.\n"
        "C: the lesson is completed, because you passed your last test."},
       {"The codes beside the units",
        "A unit shows W once you have a result in it, and C when you have passed all of its "
        "lesson tests and its unit test."},
       {"The Records menu",
        "It lists what you have done since the program was started, and hides or shows the "
        "codes."}}};
}

}  // namespace

void frmHelp() {
  ShowTabbedPages("Program Overview", {GettingStarted(), InALesson(), Tests(), YourProgress()});
}

void frmTechSupport() {
  ShowTopics(
      "Technical Support",
      {{"Whom to ask", "Ask your teacher, or the person who installed this program."},
       {"What to tell them",
        "Name the lesson, say what you clicked last, and give the exact words of any message. If "
        "a problem or its answer looks wrong, write it down or take a picture of the screen."},
       {"If results cannot be saved",
        "The folder with the records may be full, write-protected or out of reach on the network, "
        "or another program may be keeping RECORDS.DAT locked. Results that were saved earlier "
        "are not harmed."},
       {"If your name or password is not accepted",
        "On a school network, classes, names and passwords are set up by your teacher. Capital "
        "and small letters count as different in a password."}});
}

void frmAbout() {
  ShowTopics("About",
             {{"trigcourse " TRIGCOURSE_VERSION,
               "A course in trigonometry, sequences and series, and probability, with teaching "
               "screens, worked examples, practice problems and tests."},
              {"Built with Qt",
               "This program uses the Qt libraries under the GNU Lesser General Public License, "
               "version 3."}});
}

}  // namespace trig
