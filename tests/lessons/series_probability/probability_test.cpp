#include <map>
#include <regex>
#include <tuple>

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

// The window prints each product that the sentence before it names, and the two make the answer.
TEST(Probability, EveryExampleEndsAtTheRightFraction) {
  using enum CardProblem::Kind;
  static const std::regex kProducts(
      R"(is, therefore, ([^\n]+)\.\n\1\n\nNow let's figure out the number of possible )"
      R"(outcomes\.\n[\s\S]*is therefore ([^\n]+)\.\n\2\n\nThis is our final answer\.\n$)");
  for (const int drawn : {2, 3}) {
    for (const auto quantifier : {CardProblem::Quantifier::None, CardProblem::Quantifier::All}) {
      for (const auto kind : {Kings, Aces, Hearts, Spades, Diamonds, Clubs}) {
        const CardProblem wanted{drawn, quantifier, kind};
        const int seed = SeedOf(GenerateCardProblem, [&](const CardProblem& problem) {
          return std::tie(problem.drawn, problem.quantifier, problem.kind) ==
                 std::tie(wanted.drawn, wanted.quantifier, wanted.kind);
        });
        SCOPED_TRACE(Text("seed ", seed));
        const std::string text = AllText(WalkLesson("Probability", Section::Example, seed));
        std::smatch products;
        ASSERT_TRUE(std::regex_search(text, products, kProducts)) << text;
        EXPECT_TRUE(
            Solve(wanted).isRight(Text("(", products[1].str(), ")/(", products[2].str(), ")")))
            << products[1] << " over " << products[2];
      }
    }
  }
}

}  // namespace
}  // namespace trig
