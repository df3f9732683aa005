/*
 * Turns the stored history of a match into finished texts for one hand of the score list. The
 * sides are written first, each a team or, in a solo match, a player. The seats' own bids, tricks
 * and nil bonuses follow.
 */
#include "views/score_cells.h"

#include "model/scoring.h"

namespace spades {

std::array<ScoreCells, kScoreLines> scoreCells(bool solo, int hand, const History& bids, const History& tricks) {
    const ScoringRules rules = ScoringRules::stored();
    const bool blank = tricks.empty();
    // With no finished hand there is no index to score, so -1 is passed in its place.
    const int scored = blank ? -1 : hand;
    const std::vector<ScoreRow> rows = scoreRows(solo, scored, bids, tricks, rules);
    const std::vector<int> totals = totalScores(solo, scored, bids, tricks, rules);
    const auto bags = [&](int value) { return rules.bagsPenalty ? std::to_string(value) : "-"; };

    std::array<ScoreCells, kScoreLines> lines;
    // A blank solo sheet skips this loop, so its seats get only the zeros written below and their
    // other cells stay empty.
    const std::size_t sides = solo && blank ? 0 : rows.size();
    for (std::size_t side = 0; side < sides; ++side) {
        const auto cell = [&](ScoreLine line) -> std::string& {
            return solo ? lines.at(line).seats.at(side) : lines.at(line).teams.at(side);
        };
        const ScoreRow& row = rows[side];
        cell(kBidLine) = std::to_string(row.bid);
        cell(kMadeLine) = std::to_string(row.made);
        cell(kBagsLine) = bags(row.bags);
        cell(kBonusLine) = std::to_string(row.bonus);
        cell(kPointsLine) = std::to_string(row.points);
        cell(kTotalBagsLine) = bags(row.carriedBags);
        cell(kPenaltyLine) = bags(row.penalty);
        cell(kTotalLine) = std::to_string(totals[side]);
    }

    for (const int seat : kAllSeats) {
        const int bid = blank ? 0 : bids.at(hand).at(seat);
        const int made = blank ? 0 : tricks.at(hand).at(seat);
        // In a solo match this replaces the bid written above. A blind nil is a bid value of its
        // own, and reads "0*".
        lines[kBidLine].seats.at(seat) = bid == kBlindNil ? "0*" : std::to_string(bid);
        lines[kMadeLine].seats.at(seat) = std::to_string(made);
        lines[kBonusLine].seats.at(seat) = std::to_string(blank ? 0 : nilScore(bid, made, rules));
    }
    return lines;
}

}  // namespace spades
