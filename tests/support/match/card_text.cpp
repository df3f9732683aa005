/*
 * Translates between cards and short texts such as "H10" through two tables whose positions double
 * as suit and value numbers, so reading and writing stay in step.
 */
#include "support/match/card_text.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace spades::test {
namespace {

// The order must match `Suit`, since the index is cast to it.
constexpr std::string_view kSuitLetters = "DCHS";
constexpr std::array<std::string_view, kHighestValue + 1> kRanks{"2", "3", "4", "5", "6",  "7",  "8",  "9", "10",
                                                                 "J", "Q", "K", "A", "13", "14", "15", "16"};

}  // namespace

// "H10" gives suit index 2 and rank index 8. An unknown rank or suit throws `invalid_argument`,
// but empty text throws `out_of_range` from `at`.
Card cardOf(std::string_view text) {
    const std::size_t suit = kSuitLetters.find(text.at(0));
    const auto* rank = std::ranges::find(kRanks, text.substr(1));
    if (suit == std::string_view::npos || rank == kRanks.end()) throw std::invalid_argument(std::string(text));
    return {static_cast<Suit>(suit), static_cast<CardValue>(rank - kRanks.begin())};
}

std::string textOf(const Card* card) {
    return card ? kSuitLetters[card->suit] + std::string(kRanks[card->value]) : "-";
}

std::string textOf(const Cards& cards) {
    std::string text;
    for (const Card* card : cards) text += (text.empty() ? "" : " ") + textOf(card);
    return text;
}

LooseCards::LooseCards(std::string_view text) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) owned_.push_back(cardOf(word));
    // Pointers are taken only once all cards are stored, since a growing vector moves its
    // elements.
    for (Card& card : owned_) cards.push_back(&card);
}

}  // namespace spades::test
