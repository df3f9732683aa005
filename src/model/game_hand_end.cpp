// The end of a hand: its rows, the end of the match, and what both mean for the player's progress.

#include <algorithm>

#include "model/game.h"
#include "services/core/experience.h"

namespace spades {
namespace {

constexpr int kMatchExperience = 21;
constexpr int kClosingNilExperience = 18;
constexpr int kPayoutPerStake = 4;

int experienceFor(bool won, bool closingNilMade) {
    constexpr std::array kOfferedTargets{Settings::kTarget150, Settings::kTarget200, Settings::kTarget350,
                                         Settings::kTarget500};
    int gain = std::ranges::count(kOfferedTargets, settings().settingLosingScore()) > 0 ? kMatchExperience : 0;
    if (closingNilMade) gain += kClosingNilExperience;
    // A lost match earns about a third, rounded down: 21 gives 21 * 86 / 256 = 7, and 39, with a
    // closing nil, gives 13.
    return won ? gain : gain * 86 / 256;
}

void settleMatch(bool won, bool closingNilMade) {
    Settings& progress = settings();
    // The old values must be kept before anything is added, and the level is worked out from the
    // new total. `countStatistics` takes its bracket from the previous level, so it has to run
    // after this function.
    progress.playerXExperincePrevious.set(progress.playerXExperince.get());
    progress.playerXLevelPrevious.set(progress.playerXLevel.get());
    progress.playerXExperince.add(experienceFor(won, closingNilMade));
    progress.playerXLevel.set(Experience().levelOf(progress.playerXExperince.get()));
    if (won) progress.coin.add(kPayoutPerStake * static_cast<float>(progress.bid.get()));
}

void countStatistics(const HandResult& result, int humanBid, bool nilMade, bool solo) {
    const LevelBracket bracket = bracketOf(settings().playerXLevelPrevious.get());
    const auto count = [&](Statistic kind) { settings().statistic(kind, bracket, solo).add(1); };
    if (result.gameOver && !result.won) count(Statistic::losts);
    if (result.gameOver) count(Statistic::games);
    // A nil that was made adds to two counters, the won one here and the attempted one below,
    // which takes in failed nils too. A nil bid other than `kNil` counts as blind.
    if (nilMade) count(humanBid == kNil ? Statistic::nilsWin : Statistic::blindNilsWin);
    if (isNil(humanBid)) count(humanBid == kNil ? Statistic::nils : Statistic::blindNils);
}

HandScore handScoreOf(int seat, const Game& game) {
    const int bid = game.handBids[seat];
    const int tricks = game.tricksTaken[seat];
    if (game.solo) return scoreRoundSingle(bid, tricks);
    return scoreRound(bid, tricks, game.handBids[partnerOf(seat)], game.tricksTaken[partnerOf(seat)]);
}

}  // namespace

HandResult Game::calculateNewLevelAndExperience() {
    // Comes first, because `totals` reads the histories that this extends. A second call for the
    // same hand would add its rows again and count it twice.
    recordHand();

    HandResult result{.handWon = handScoreOf(kHumanSeat, *this).points >= 0};
    const std::vector<int> scores = totals();
    const auto best = std::ranges::max_element(scores);
    if (*best >= settings().settingLosingScore()) {
        const int humanSide = sideOf(kHumanSeat, solo);
        result.gameOver = true;
        // A tie for the best total goes to the human's side: with a target of 500 and both teams
        // at 510, `won` is true. Among the other sides `max_element` takes the first.
        result.won = scores[humanSide] == *best;
        result.winner = result.won ? humanSide : static_cast<int>(best - scores.begin());
    }
    // A shadow match has its rows recorded by now, but leaves before the stored progress and
    // statistics are touched.
    if (runMode == RunMode::shadow) return result;

    const bool nilMade = isNil(handBids[kHumanSeat]) && tricksTaken[kHumanSeat] == 0;
    if (result.gameOver) settleMatch(result.won, nilMade);
    countStatistics(result, handBids[kHumanSeat], nilMade, solo);
    return result;
}

void Game::recordHand() {
    tricksHistory.push_back(tricksTaken);
    bidsHistory.push_back(handBids);
    for (const int seat : kAllSeats) overtricks[seat] = std::max(tricksTaken[seat] - handBids[seat], 0);
    overtricksHistory.push_back(overtricks);
    if (solo) return;

    // One seat for each team, as `handScoreOf` takes in the partner. The points are assigned
    // before `calculateBag` adds the penalty to them; in the other order the penalty would be
    // overwritten.
    for (const int seat : {kHumanSeat, kLeftSeat}) {
        const HandScore score = handScoreOf(seat, *this);
        teamHandScore[teamOf(seat)] = score.points;
        calculateBag(teamOf(seat), score.bags);
    }
    teamHandScoreHistory.push_back(teamHandScore);
    teamBagsHistory.push_back(teamBags);
}

void Game::calculateBag(int team, int bags) {
    const BagCount count = addBags(teamBags[team], bags);
    teamBags[team] = count.carried;
    teamHandScore[team] += count.penalty;
}

}  // namespace spades
