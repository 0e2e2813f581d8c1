#pragma once

#include "base/choices.h"
#include "base/random.h"

namespace trig {

inline constexpr int kCardsInDeck = 52;

// Cards are drawn and not put back. How likely is it that all, or none, are of one kind?
struct CardProblem {
  enum class Quantifier { None, All };
  enum class Kind { Kings, Aces, Hearts, Spades, Diamonds, Clubs };
  bool operator==(const CardProblem&) const = default;

  int drawn;
  Quantifier quantifier;
  Kind kind;

  bool AsksForSuit() const { return kind >= Kind::Hearts; }
  // The cards of the deck that make a draw a success.
  int SuccessfulCards() const;
  // Successful over possible outcomes, each left as a product with one factor for each draw.
  Answer Probability() const;
};

CardProblem GenerateCardProblem(Random& random);
Choices BuildCardChoices(const CardProblem& problem, Random& random);

}  // namespace trig
