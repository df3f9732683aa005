#pragma once

#include "model/saved_game.h"

namespace spades {

/// The stock, then the drawn cards.
[[nodiscard]] std::vector<Card> allCardsOf(const SavedGameDocument& document);

/// Why play could not safely go on from a document whose cards make a whole deck; empty when it can.
[[nodiscard]] std::string_view findFault(const SavedGameDocument& document);

}  // namespace spades
