#include "lessons/series_probability/probability_problem.h"

#include <array>

#include "lessons/series_probability/product_text.h"

namespace trig {
namespace {

constexpr int kCardsOfRank = 4;
constexpr int kCardsOfSuit = 13;

Answer ChanceOfDrawing(int successfulCards, int drawn) {
  const auto outcomes = [&](int cards) { return ProductText(cards, cards - drawn + 1); };
  return {outcomes(successfulCards), outcomes(kCardsInDeck)};
}

// The answer to any problem of this lesson.
Answer DrawAnyAnswer(Random& random) {
  constexpr std::array kSuccessfulCards{kCardsOfRank, kCardsOfSuit, kCardsInDeck - kCardsOfRank,
                                        kCardsInDeck - kCardsOfSuit};
  const int successfulCards = kSuccessfulCards[random.Below(kSuccessfulCards.size())];
  return ChanceOfDrawing(successfulCards, random.Rand(2, 3));
}

}  // namespace

int CardProblem::SuccessfulCards() const {
  const int ofKind = AsksForSuit() ? kCardsOfSuit : kCardsOfRank;
  return quantifier == Quantifier::All ? ofKind : kCardsInDeck - ofKind;
}

Answer CardProblem::Probability() const { return ChanceOfDrawing(SuccessfulCards(), drawn); }

CardProblem GenerateCardProblem(Random& random) {
  using enum CardProblem::Quantifier;
  using enum CardProblem::Kind;
  const int drawn = random.Rand(2, 3);
  const auto quantifier = random.Below(2) == 0 ? None : All;
  const bool asksForSuit = random.Below(2) == 1;
  const auto rank = random.Below(2) == 0 ? Kings : Aces;
  const auto suit = std::array{Hearts, Spades, Diamonds, Clubs}[random.Below(4)];
  return {drawn, quantifier, asksForSuit ? suit : rank};
}

Choices BuildCardChoices(const CardProblem& problem, Random& random) {
  const Answer right = problem.Probability();
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove, {right}};
  AddDistractors(choices, choices.BoxCount(), [&] { return DrawAnyAnswer(random); });
  // The spare replaces only the numerator of the right answer.
  choices.answers.back().denominator = right.denominator;
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
