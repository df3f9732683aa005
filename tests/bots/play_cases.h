#pragma once

#include <span>

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {

struct PlayCase {
    const char* why;
    Position position;
    const char* expected;
    /// The strategy's rolls, in order; those that are left out must not matter.
    std::vector<Roll> rolls = {};
};

/// Asks the seat to act in each position. `firstRolls` come before each case's own.
inline void expectPlays(enumPlayerType kind, const std::vector<Roll>& firstRolls, std::span<const PlayCase> cases) {
    for (const PlayCase& c : cases) {
        BotMatch match(kind, c.position);
        std::vector<Roll> rolls = firstRolls;
        rolls.insert(rolls.end(), c.rolls.begin(), c.rolls.end());
        arrangeRolls(rolls);
        const Card* card = match.seats[c.position.seat]->performAction(match.deck.stock, match.game.currentTrick);
        EXPECT_EQ(textOf(card), c.expected) << c.why;
    }
}

// Bids as seat 1 sees them.
inline constexpr SeatRow kOwnNil{3, kNil, 3, 3};
inline constexpr SeatRow kPartnerNil{3, 3, 3, kBlindNil};
inline constexpr SeatRow kPreviousNil{kNil, 3, 3, 3};

}  // namespace spades::test
