#pragma once

#include <array>
#include <string>

#include "scenes/table/table_context.h"

// The bookkeeping at the end of a hand and of a match. Nothing here shows anything.

namespace spades {

/// Scores the hand whose last trick has been collected, counts it and reports it. When it ends the match, also stores
/// what the result screens show, and forgets the saved match.
[[nodiscard]] HandResult settleHand(const TableContext& table);

/// The last hand's scores as analytics take them: the two teams and then the four seats, with "-" for those that the
/// match has not. All are empty after the first hand.
[[nodiscard]] std::array<std::string, kTeams + kSeats> calculateScore(const GameState& game, bool solo,
                                                                      bool totalsOnly);

/// Keeps the runs of luck by which the next deal is chosen.
void updateDealCounters(const HandResult& result);

/// The first match is a short one. Once it has ended or been left, a target that is still the lowest becomes 350.
void setLosingScoreAfterFirstGame();

}  // namespace spades
