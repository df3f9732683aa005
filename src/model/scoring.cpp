/*
 * Turns the bids and tricks of finished hands into points, bags and penalties for a side. Rows and
 * totals both come from standingAfter, which replays the match from hand 0, because the bags
 * carried into a hand depend on the hands before it. For each hand and side it fills a fresh
 * SideTally and passes on the bag count left by that side's previous row. scoreRound uses the same
 * tally for one hand alone, without carried bags.
 */
#include "model/scoring.h"

#include <algorithm>

#include "services/core/settings.h"

namespace spades {
namespace {

constexpr int kPointsPerTrick = 10;
constexpr int kBagsPerPenalty = 10;
constexpr int kBagPenalty = -100;

/// What the seats of one side bid and took in one hand.
class SideTally {
public:
    // Keeps only a reference, so the rules must outlive the tally.
    explicit SideTally(const ScoringRules& rules) : rules_(rules) {}

    void add(int bid, int tricks) {
        contract_ += contractOf(bid);
        if (contractOf(bid) > 0) contractTricks_ += tricks;
        allTricks_ += tricks;
        bonus_ += nilScore(bid, tricks, rules_);
    }

    [[nodiscard]] HandScore score() const {
        // Bids of 4 and 3 with 5 and 3 tricks are 1 over a contract of 7: 70 points plus one
        // overtrick. With 6 tricks in all the side gets -70 and no bags.
        const int over = contractTricks_ - contract_;
        if (over < 0) return {bonus_ - kPointsPerTrick * contract_, 0};
        return {bonus_ + kPointsPerTrick * contract_ + rules_.overtrickPoints * over, over};
    }

    [[nodiscard]] ScoreRow row(int bagsSoFar) const {
        // With bids of 4 and nil and tricks of 4 and 2, score() sees nothing over the contract,
        // yet 2 bags are counted here.
        const int bags = rules_.bagsPenalty ? std::max(allTricks_ - contract_, 0) : 0;
        const BagCount count = addBags(bagsSoFar, bags, rules_);
        return {contract_, allTricks_, bags, bonus_, score().points, count.carried, count.penalty};
    }

private:
    const ScoringRules& rules_;
    int contract_ = 0;
    /// A nil bidder's tricks do not help the partner's contract.
    int contractTricks_ = 0;
    int allTricks_ = 0;
    int bonus_ = 0;
};

/// Each side's latest row and total.
struct Standing {
    std::vector<ScoreRow> rows;
    std::vector<int> totals;
};

Standing standingAfter(bool solo, int lastHand, const History& bids, const History& tricks, const ScoringRules& rules) {
    const int sides = solo ? kSeats : kTeams;
    Standing standing{std::vector<ScoreRow>(sides), std::vector<int>(sides)};
    // A lastHand beyond the history ends at the last hand that both lists hold, and the rows then
    // show that hand.
    for (int hand = 0; hand <= lastHand && hand < std::min(std::ssize(bids), std::ssize(tricks)); ++hand) {
        for (int side = 0; side < sides; ++side) {
            SideTally tally(rules);
            for (const int seat : kAllSeats) {
                if (sideOf(seat, solo) == side) tally.add(bids[hand][seat], tricks[hand][seat]);
            }
            ScoreRow& row = standing.rows[side];
            // The old row is read before it is overwritten: its carriedBags are what this hand
            // starts from, 0 before the first.
            row = tally.row(row.carriedBags);
            standing.totals[side] += row.points + row.penalty;
        }
    }
    return standing;
}

// Needs at least Size values, so callers must pair solo with kSeats and false with kTeams.
template <std::size_t Size, class T>
std::array<T, Size> toArray(const std::vector<T>& values) {
    std::array<T, Size> result{};
    std::copy_n(values.begin(), Size, result.begin());
    return result;
}

}  // namespace

ScoringRules ScoringRules::stored() {
    Settings& stored = settings();
    // Filled by position, so the order must match the fields of ScoringRules.
    return {stored.nilpoint.get(), stored.blindnilpoint.get(), stored.overtrick.get(), stored.bagsPenalty.get()};
}

int nilScore(int bid, int tricks, const ScoringRules& rules) {
    if (!isNil(bid)) return 0;
    const int stake = bid == kBlindNil ? rules.blindNilPoints : rules.nilPoints;
    return tricks == 0 ? stake : -stake;
}

HandScore scoreRound(int bidA, int tricksA, int bidB, int tricksB, const ScoringRules& rules) {
    SideTally tally(rules);
    tally.add(bidA, tricksA);
    tally.add(bidB, tricksB);
    return tally.score();
}

HandScore scoreRoundSingle(int bid, int tricks, const ScoringRules& rules) {
    // The empty second seat adds no contract, no tricks and no nil bonus.
    return scoreRound(bid, tricks, kNoBid, 0, rules);
}

BagCount addBags(int carried, int bags, const ScoringRules& rules) {
    if (!rules.bagsPenalty) return {};
    // 8 carried and 3 new bags make 11: 1 is carried on and the penalty is -100.
    const int count = carried + bags;
    return {count % kBagsPerPenalty, count / kBagsPerPenalty * kBagPenalty};
}

std::vector<ScoreRow> scoreRows(bool solo, int hand, const History& bids, const History& tricks,
                                const ScoringRules& rules) {
    return standingAfter(solo, hand, bids, tricks, rules).rows;
}

std::vector<int> totalScores(bool solo, int lastHand, const History& bids, const History& tricks,
                             const ScoringRules& rules) {
    return standingAfter(solo, lastHand, bids, tricks, rules).totals;
}

std::array<ScoreRow, kTeams> calculateScoreValues(int hand, const History& bids, const History& tricks) {
    return toArray<kTeams>(scoreRows(false, hand, bids, tricks));
}

std::array<ScoreRow, kSeats> calculateScoreValuesSingle(int hand, const History& bids, const History& tricks) {
    return toArray<kSeats>(scoreRows(true, hand, bids, tricks));
}

TeamRow calculateTotalScore(int lastHand, const History& bids, const History& tricks) {
    return toArray<kTeams>(totalScores(false, lastHand, bids, tricks));
}

SeatRow calculateTotalScoreSingle(int lastHand, const History& bids, const History& tricks) {
    return toArray<kSeats>(totalScores(true, lastHand, bids, tricks));
}

}  // namespace spades
