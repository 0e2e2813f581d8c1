#include <map>

#include "lessons/lesson_proof.h"
#include "lessons/series_probability/probability_problem.h"

namespace trig {
namespace {

struct Card {
  std::string rank;
  std::string suit;
};

std::vector<Card> Deck() {
  std::vector<Card> deck;
  for (const char* suit : {"clubs", "diamonds", "hearts", "spades"}) {
    for (const char* rank : {"aces", "twos", "threes", "fours", "fives", "sixes", "sevens",
                             "eights", "nines", "tens", "jacks", "queens", "kings"}) {
      deck.push_back({rank, suit});
    }
  }
  return deck;
}

// The hands of `size` cards that pass the test, among the cards from `from` on.
int CountHands(const std::vector<Card>& deck, int size, const auto& passes, size_t from = 0) {
  if (size == 0) return 1;
  int hands = 0;
  for (size_t i = from; i < deck.size(); ++i) {
    if (passes(deck[i])) hands += CountHands(deck, size - 1, passes, i + 1);
  }
  return hands;
}

// By dealing every hand there is.
double Chance(int drawn, bool all, const std::string& kind) {
  const auto successful = [&](const Card& card) {
    return (card.rank == kind || card.suit == kind) == all;
  };
  return double(CountHands(Deck(), drawn, successful)) /
         CountHands(Deck(), drawn, [](const Card&) { return true; });
}

Solution Solve(const CardProblem& problem) {
  using enum CardProblem::Kind;
  static const std::map<CardProblem::Kind, std::string> kNames{
      {Aces, "aces"},         {Kings, "kings"},   {Clubs, "clubs"},
      {Diamonds, "diamonds"}, {Hearts, "hearts"}, {Spades, "spades"}};
  const std::string& kind = kNames.at(problem.kind);
  const bool all = problem.quantifier == CardProblem::Quantifier::All;
  const char* everyOne = problem.drawn == 2 ? "both" : "all";
  const std::vector shown{Text(problem.drawn, " cards are drawn"),
                          Text("that ", all ? everyOne : "none", " are ", kind, "?")};

  static std::map<std::vector<std::string>, double> chances;
  if (!chances.contains(shown)) chances[shown] = Chance(problem.drawn, all, kind);
  return {shown, Worth(chances[shown])};
}

INSTANTIATE_TEST_SUITE_P(Probability, LessonProof,
                         Row("Probability", GenerateCardProblem, BuildCardChoices, Solve));

}  // namespace
}  // namespace trig
