#include <array>

#include "lessons/frame/script.h"
#include "lessons/series_probability/probability_problem.h"
#include "lessons/series_probability/question_card.h"

namespace trig {
namespace {

using Problem = CardProblem;

void PrintOutcomesFraction(const FractionStyle& style = {}) {
  qvPrintFraction("successful outcomes", "possible outcomes", style);
}

// Teaching screens

void DefineProbability() {
  TeachAt(3, R"(The \cPROBABILITY\z of an event is the likelihood or chance that the event will )"
             "happen.");
  TeachNext(
      "The probability of an event is often written as P(E), and is a number between zero and "
      "one.");
  SkipLines();
  qvPrint(Text(Spaces(13), "0 ", Sign::LessOrEqual, " P(E) ", Sign::LessOrEqual, " 1"));
  ContinueScreen();
  TeachNext(R"(If an event is \cimpossible\z, its probability is \czero\z.)");
  TeachNext(R"(If an event is \ccertain to happen\z, its probability is \cone\z.)");
  TeachNext(R"(If an event has a \cchance of happening\z but is not certain, its probability is )"
            R"(\cbetween zero and one\z.)");
}

void TossDie() {
  TeachAt(3, "Let's consider several different kinds of events.");
  TeachNext("Let's toss a die.  What is the probability that the result will be a seven?");
  TeachNext("The probability is zero, since the result can only be a number from one to six.");
}

void FlipCoin() {
  TeachAt(3, "Let's flip a coin.  What is the probability that the result will be heads or tails?");
  TeachNext("The probability is one, since the result can't be anything but heads or tails.");
  TeachNext("Let's flip a coin.  What is the probability that the result will be heads?");
  TeachNext("The probability is 1/2, since heads will result about one-half of the time.");
}

void TeachInCyan(std::string_view markup) {
  SetColor(kCyan);
  WordWrap38(markup);
  SetColor(kWhite);
  ContinueScreen();
}

// Wipes the remark on the die away from `lastRow` up, and makes another in its place.
void ReplaceRemark(int lastRow, std::string_view markup) {
  constexpr int kRemarkRow = 15;
  WipeWithLine(Direction::Up, lastRow, lastRow - kRemarkRow + 1);
  Locate(kRemarkRow, 1);
  TeachInCyan(markup);
}

void FindChanceOfEvenToss() {
  SkipLines(3);
  TeachInCyan(
      "If we toss a die, there are 6 possible outcomes (1,2,3,4,5,6).  What is the probability "
      "that the result is even?");
  Locate(21, 1);
  qvPrints("  P(E) = ");
  PrintOutcomesFraction(kCompactFraction);
  ContinueScreen();

  ReplaceRemark(18, "Of the possible outcomes, three are successful (2,4,6).");
  Locate(21, 30);
  qvPrints("= ");
  qvPrintFraction("3", "6", kCompactFraction);
  ContinueScreen();

  ReplaceRemark(
      17, "Reducing the fraction to lowest terms, we find that the probability is 1/2 or .5.");
}

void DefineByOutcomes() {
  TeachAt(3,
          "Here's a way to define the probability of an event E.  Let's say there are ~n~ possible "
          "outcomes for an event.  And let's say ~s~ of those will result in the event happening.");
  SkipLines();
  WordWrap38("Then the probability of the event is:");
  SkipLines(2);
  qvPrints("  P(E) = ");
  PrintOutcomesFraction(kCompactFraction);
  qvPrints(" = ");
  qvPrintFraction("s", "n", kCompactFraction);
  ContinueScreen();
  FindChanceOfEvenToss();
}

// Problems

std::string KindName(const Problem& problem) {
  constexpr std::array kNames{"kings", "aces", "hearts", "spades", "diamonds", "clubs"};
  return kNames[static_cast<int>(problem.kind)];
}

std::string QuantifierWord(const Problem& problem) {
  if (problem.quantifier == Problem::Quantifier::None) return "none";
  return problem.drawn == 2 ? "both" : "all";
}

void StateProblem(const Problem& problem) {
  StateWordProblem(Text(problem.drawn, " cards are drawn from a normal deck of 52 cards.  ",
                        "What is the probability that ", QuantifierWord(problem), " are ",
                        KindName(problem), "?"),
                   1, 6.7);
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateProblem(problem);
  picAnswerSetParameters({.kind = AnswerLayoutKind::TwoColumnsLastCentred,
                          .firstRow = 13,
                          .col1 = 3,
                          .col2 = 23,
                          .width = 15,
                          .height = 80,
                          .gap = 20});
  picAnswerChoicesLayout(choices, {.size = 16, .at = Cell{2, 4.4}});
  picAnswerPrintChoices(choices, {2, 5}, {.gap = 0.25});
}

// The worked example

// The lower copy of the formula is the one that is filled in.
void ShowFormulaTwice() {
  OpenWiperBox({.row = 19.8, .width = 38, .height = 5.4});
  Narrate("Let's use the formula shown above to calculate the probability.");
  Locate(10, 1);
  qvPrints("Probability = ");
  PrintOutcomesFraction();
  ContinueScreen();

  MoveBlock({.row = 9, .col = 1, .width = 40, .height = 3}, Direction::Down, 5, Trail::KeepSource);
  ContinueScreen();
}

// The sentence on the third draw, if there is one, to go before the total.
std::string ThirdDraw(const Problem& problem, int cards, const std::string& name) {
  if (problem.drawn < 3) return "";
  return Text("On the third draw you can draw any of the ", cards - 2, " remaining ", name, ".  ");
}

void CountDrawsOfKind(const Problem& problem) {
  const int cards = problem.SuccessfulCards();
  const std::string kind = KindName(problem);
  const bool suit = problem.AsksForSuit();
  Explain(Text(
      "On the first draw, you can draw any of the ", cards, suit ? " cards that are " : " ", kind,
      ".  On the second draw, you can draw any of the ", cards - 1, " remaining ", kind, "."));
  Explain(Text(ThirdDraw(problem, cards, kind), "The total number of successful outcomes",
               suit ? "" : Text(" where we will draw ", problem.drawn, " ", kind),
               " is, therefore, ", problem.Probability().text, "."));
}

void CountDrawsOfOtherCards(const Problem& problem) {
  const int cards = problem.SuccessfulCards();
  const std::string others = "cards which are not " + KindName(problem);
  const std::string first =
      Text("On the first draw you can draw any of the ", cards, " ", others, ".");
  const std::string second =
      Text("On the second draw you can draw any of the ", cards - 1, " remaining ", others, ".");
  if (problem.AsksForSuit()) {
    Explain(first);
    Explain(second);
  } else {
    Explain(first + "  " + second);
  }
  Explain(Text(ThirdDraw(problem, cards, others),
               "The number of successful outcomes is, therefore, ", problem.Probability().text,
               "."));
}

void PrintProduct(float row, const std::string& product) {
  PrintAt({row, 24 - Len(product) / 2.0}, product);
}

// The block is wider than the words that the product replaces, so it wipes them out.
void SlideProduct(float row, Direction direction, float distance) {
  Anim2({.row = row, .col = 15, .width = 20}, direction, distance);
  ContinueScreen();
}

void FindSuccessfulOutcomes(const Problem& problem) {
  Explain("First let's figure out the number of successful outcomes.");
  if (problem.quantifier == Problem::Quantifier::All) {
    CountDrawsOfKind(problem);
  } else {
    CountDrawsOfOtherCards(problem);
  }

  PrintProduct(12.4, problem.Probability().text);
  Bracket({13.8, 15}, 19, 2, Direction::Up);
  ContinueScreen();
  SlideProduct(12.4, Direction::Down, 1.6);
}

void FindPossibleOutcomes(const Problem& problem) {
  const std::string product = problem.Probability().denominator;
  Explain("Now let's figure out the number of possible outcomes.");
  Explain(
      "On the first draw you can draw any of the 52 available cards.  On the second draw you can "
      "draw any of the 51 remaining cards.");
  Explain(Text(ThirdDraw(problem, kCardsInDeck, "cards"),
               "The number of possible outcomes is therefore ", product, "."));

  PrintProduct(17.8, product);
  Bracket({17.1, 16}, 17);
  ContinueScreen();
  SlideProduct(17.8, Direction::Up, 1.8);
}

void WorkExample(const Problem& problem) {
  StateProblem(problem);
  ContinueScreen();

  ShowFormulaTwice();
  FindSuccessfulOutcomes(problem);
  FindPossibleOutcomes(problem);
  Explain("This is our final answer.");
}

}  // namespace

ScriptedLesson ProbabilityLesson() {
  return Scripted<Problem>(
      {.title = "Probability",
       .concepts = {DefineProbability, TossDie, FlipCoin, DefineByOutcomes, LeadToExamples},
       .generate = GenerateCardProblem,
       .buildChoices = BuildCardChoices,
       .poseProblem = PoseProblem,
       .workExample = WorkExample,
       // Kings or aces, hearts or spades: the cards that make a draw a success are as many.
       .sameQuestion = [](const Problem& a, const Problem& b) {
         return a.drawn == b.drawn && a.SuccessfulCards() == b.SuccessfulCards();
       }});
}

}  // namespace trig
