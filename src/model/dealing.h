#pragma once

#include <string_view>

#include "model/game.h"

namespace spades {

/// All but `random` shape the human's hand.
enum class DealKind {
    random,
    /// Eleven cards below the ten, which invite a nil.
    small,
    /// Aces, kings and spades.
    big,
    /// Any cards, but one opponent is void in the human's best side suit.
    surprise,
};

/// The text of `Game::dealKind`.
[[nodiscard]] std::string_view nameOf(DealKind kind);

/// Picks the kind from the player's history and the shuffled stock. Choosing a surprise ends the run of won deals.
[[nodiscard]] DealKind chooseDeal(const Cards& stock, RunMode runMode);

/// Deals a whole stock into four empty hands, which it leaves unsorted.
void deal(DealKind kind, Deck& deck, const Game::Players& players);

}  // namespace spades
