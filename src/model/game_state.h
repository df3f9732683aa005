#pragma once

#include "model/card.h"
#include "model/seats.h"

namespace spades {

/// The counters and records of a match: all of a `Game` that is plain data and is saved as it stands.
struct GameState {
    /// The seat that leads the trick in play. Before the first trick it bids first; after a trick it is the taker.
    int firstPlayer = 0;
    bool spadesBroken = false;
    /// 0 during the bidding, then 1 to 13, and 14 once the last trick has closed.
    int trickNumber = 0;
    /// How many seats came before the one now acting; -1 before the hand's first trick. It moves on only when a card
    /// has landed.
    int turnInTrick = 0;
    /// The table's count of the cards it has thrown since the human's last.
    int playedCount = 0;
    /// Hands dealt in this match, not counting a hand dealt again.
    int handCount = 0;

    /// The finished tricks of this hand.
    std::vector<Round> rounds;

    // Each row is this hand's; its history gets a copy when the hand is scored. The team rows stay unused in a solo
    // match. Totals come from the bids and tricks alone.
    SeatRow tricksTaken{};
    History tricksHistory;
    SeatRow handBids{kNoBid, kNoBid, kNoBid, kNoBid};
    History bidsHistory;
    SeatRow overtricks{};
    History overtricksHistory;
    TeamRow teamHandScore{};
    TeamHistory teamHandScoreHistory;
    TeamRow teamBags{};
    TeamHistory teamBagsHistory;

    [[nodiscard]] bool allTricksPlayed() const { return trickNumber > kTricksPerHand; }
    /// The index of the last row of the histories; -1 before the first hand is scored.
    [[nodiscard]] int lastScoredHand() const { return static_cast<int>(tricksHistory.size()) - 1; }
    /// Whether the hand last dealt has its row in the histories.
    [[nodiscard]] bool handIsScored() const { return lastScoredHand() + 1 == handCount; }
};

}  // namespace spades
