#pragma once

#include <array>
#include <string>

#include "model/seats.h"

namespace spades {

/// The rows that the score list shows for each hand, from the top.
enum ScoreLine : int {
    kBidLine,
    kMadeLine,
    kBagsLine,
    kBonusLine,
    kPointsLine,
    kTotalBagsLine,
    kPenaltyLine,
    kTotalLine,
    kScoreLines,
};

/// The texts of one row. In a solo match the teams' are empty; in a partnership so are the seats', where a value
/// belongs only to the team.
struct ScoreCells {
    std::array<std::string, kSeats> seats;
    std::array<std::string, kTeams> teams;
};

/// The rows of a finished hand under the stored rules or, before any hand has finished, of a blank one.
[[nodiscard]] std::array<ScoreCells, kScoreLines> scoreCells(bool solo, int hand, const History& bids,
                                                             const History& tricks);

}  // namespace spades
