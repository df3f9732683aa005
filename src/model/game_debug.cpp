// Aids for trying things by hand. Play uses none of them.

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "model/game.h"

namespace spades {
namespace {

/// The ranks of each seat's diamonds, clubs, hearts and spades.
using FixedDeal = std::array<std::array<const char*, kSuits>, kSeats>;

// clang-format off
constexpr const char* kWholeSuit = "2 3 4 5 6 7 8 9 10 J Q K A";
constexpr std::array<FixedDeal, 6> kFixedDeals{{
    // A suit each.
    {{{kWholeSuit, "", "", ""}, {"", kWholeSuit, "", ""}, {"", "", kWholeSuit, ""}, {"", "", "", kWholeSuit}}},
    // The human has every top card.
    {{{"2 3 4 5", "2 3 4",   "2 3 4",    "2 3 4"},    {"6 7 8",   "5 6 7 8", "5 6 7",    "5 6 7"},
      {"9 10 J",  "9 10 J",  "8 9 10 J", "8 9 10"},   {"Q K A",   "Q K A",   "Q K A",    "J Q K A"}}},
    // A safe nil for the human.
    {{{"6 7 8",   "5 6 7 8", "5 6 7",    "5 6 7"},    {"Q K A",   "Q K A",   "Q K A",    "J Q K A"},
      {"9 10 J",  "9 10 J",  "8 9 10 J", "8 9 10"},   {"2 3 4 5", "2 3 4",   "2 3 4",    "2 3 4"}}},
    // A nil for the human's partner.
    {{{"7 9 Q",   "6 9 Q A", "6 10 K",   "4 8 Q"},    {"2 3 4 5", "2 3 4 5", "2 3 4",    "2 3"},
      {"6 10 K",  "7 10",    "5 7 9 J",  "5 7 9 J"},  {"8 J A",   "8 J K",   "8 Q A",    "6 10 K A"}}},
    // Four even hands.
    {{{"2 6 10 A", "5 9 K",    "4 8 Q",    "3 7 J"},  {"3 7 J",   "2 6 10 A", "5 9 K",   "4 8 Q"},
      {"4 8 Q",    "3 7 J",    "2 6 10 A", "5 9 K"},  {"5 9 K",   "4 8 Q",    "3 7 J",   "2 6 10 A"}}},
    // A void in every hand, so that spades are broken early.
    {{{"",          "2 5 8 J A", "3 6 9 Q",   "4 7 10 K"}, {"4 7 10 K", "",         "2 5 8 J A", "3 6 9 Q"},
      {"3 6 9 Q",   "4 7 10 K",  "",          "2 5 8 J A"}, {"2 5 8 J A", "3 6 9 Q", "4 7 10 K",  ""}}},
}};
// clang-format on

CardValue valueOfRank(const std::string& rank) {
    CardValue value = kTwo;
    while (value < kAce && Card(kSpades, value).getValueString() != rank) ++value;
    return value;
}

}  // namespace

int Game::getCountOfSuit(Suit suit) const {
    if (suit == kNoSuit) return kDeckSize / kSuits;
    return static_cast<int>(std::ranges::count(cardsOf(deck->trumps()), suit, &Card::suit));
}

CardValue Game::getStartOfSuit(Suit suit) const {
    if (suit == kNoSuit) return kTwo;
    CardValue lowest = kAce;
    for (const Card& card : cardsOf(deck->trumps())) {
        if (card.suit == suit) lowest = std::min(lowest, card.value);
    }
    return lowest;
}

bool Game::getPredefinedHand(int index) {
    if (index < 0 || index >= std::ssize(kFixedDeals)) return false;
    if (!deck->checkDeck() || deck->trumps() != Trumps::standard) return false;
    for (const int seat : kAllSeats) {
        for (const Suit suit : kAllSuits) {
            std::istringstream ranks(kFixedDeals[index][seat][suit]);
            for (std::string rank; ranks >> rank;) players[seat]->addToHand(deck->drawCard(suit, valueOfRank(rank)));
        }
    }
    return true;
}

void Game::printRound(int leader) const {
    fmt::print("R->>{}: ->>", leader);
    for (const Card* card : currentTrick) fmt::print("{}: {}, ", card->ownerSeat, card->printCard());
    fmt::print("\n");
}

}  // namespace spades
