#pragma once

#include <optional>

#include "model/card.h"
#include "services/core/settings.h"

// The six decks. They differ in what ranks above the ace of spades, and all have 52 cards.

namespace spades {

using Trumps = Settings::enumSettingTrumps;

inline constexpr int kDeckSize = 52;
using FullDeck = std::array<Card, kDeckSize>;

/// The variant for a new match. A match in progress keeps its own: see `Deck::trumps`.
[[nodiscard]] Trumps storedTrumps();

/// Unshuffled: suit by suit from two to ace, a promoted card in the place of its face, and any jokers last.
[[nodiscard]] FullDeck cardsOf(Trumps variant);

/// The variant of which these are exactly the cards, in any order.
[[nodiscard]] std::optional<Trumps> trumpsOf(const std::vector<Card>& cards);

/// The value of a named rank. In spades the names count down from the variant's highest trump, which is "the ace".
[[nodiscard]] constexpr CardValue getCardValueOf(CardValue rank, Suit suit, Trumps variant) {
    constexpr std::array<int, kTrumpVariantCount> kTrumpsAboveAce{0, 2, 3, 4, 4, 2};
    return suit == kSpades ? rank + kTrumpsAboveAce[static_cast<std::size_t>(variant)] : rank;
}

}  // namespace spades
