#pragma once

#include "model/seats.h"

// Scores are never stored. Every row and total is worked out from the bids and tricks of the finished hands, so these
// functions need no match. A `hand` counts from 0; one below 0, as before the first hand is scored, gives zeros.

namespace spades {

/// The options that scores depend on.
struct ScoringRules {
    int nilPoints = 100;
    int blindNilPoints = 200;
    int overtrickPoints = 1;
    /// Bags are carried from hand to hand, and every ten cost 100 points.
    bool bagsPenalty = true;

    /// As the player has set them.
    [[nodiscard]] static ScoringRules stored();
};

struct HandScore {
    int points = 0;
    int bags = 0;

    friend bool operator==(const HandScore&, const HandScore&) = default;
};

/// One side's line of the score table for one hand. Unlike `HandScore` it counts a failed nil's tricks as bags.
struct ScoreRow {
    /// Nils count as 0.
    int bid = 0;
    int made = 0;
    int bags = 0;
    /// Won or lost by nils.
    int bonus = 0;
    /// Includes the bonus, but not the penalty.
    int points = 0;
    /// After this hand.
    int carriedBags = 0;
    /// What ten bags cost in this very hand; 0 or below.
    int penalty = 0;

    friend bool operator==(const ScoreRow&, const ScoreRow&) = default;
};

/// What is left of a count of bags once every ten have been paid for.
struct BagCount {
    int carried = 0;
    int penalty = 0;
};

[[nodiscard]] int nilScore(int bid, int tricks, const ScoringRules& rules = ScoringRules::stored());
[[nodiscard]] HandScore scoreRound(int bidA, int tricksA, int bidB, int tricksB,
                                   const ScoringRules& rules = ScoringRules::stored());
[[nodiscard]] HandScore scoreRoundSingle(int bid, int tricks, const ScoringRules& rules = ScoringRules::stored());
[[nodiscard]] BagCount addBags(int carried, int bags, const ScoringRules& rules = ScoringRules::stored());

/// A side is a seat in a solo match, and otherwise a team.
[[nodiscard]] constexpr int sideOf(int seat, bool solo) {
    return solo ? seat : teamOf(seat);
}

/// The row of each side for one hand.
[[nodiscard]] std::vector<ScoreRow> scoreRows(bool solo, int hand, const History& bids, const History& tricks,
                                              const ScoringRules& rules = ScoringRules::stored());
/// The total of each side up to and including `lastHand`.
[[nodiscard]] std::vector<int> totalScores(bool solo, int lastHand, const History& bids, const History& tricks,
                                           const ScoringRules& rules = ScoringRules::stored());

// The same, for a caller that knows the kind of match.
[[nodiscard]] std::array<ScoreRow, kTeams> calculateScoreValues(int hand, const History& bids, const History& tricks);
[[nodiscard]] std::array<ScoreRow, kSeats> calculateScoreValuesSingle(int hand, const History& bids,
                                                                      const History& tricks);
[[nodiscard]] TeamRow calculateTotalScore(int lastHand, const History& bids, const History& tricks);
[[nodiscard]] SeatRow calculateTotalScoreSingle(int lastHand, const History& bids, const History& tricks);

/// What the end of a hand decided.
struct HandResult {
    /// The human's side scored zero or more in this hand, before any bag penalty.
    bool handWon = false;
    bool gameOver = false;
    /// The match is over and the human's side is on top.
    bool won = false;
    /// The winning side once the match is over; until then 0.
    int winner = 0;
};

}  // namespace spades
