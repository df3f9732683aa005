/*
 * Settles a finished hand and, if it was the last one, the match. settleHand checks for a kept nil
 * bid, has the game score the hand, passes the result to the deal counters and sends the hand's
 * event. When the match is over it then stores the outcome and sends a second event with totals
 * only. Both events use the level read before the scoring. Stored keys and settings carry the
 * counters from one hand to the next.
 */
#include "scenes/table/hand_end.h"

#include <fmt/core.h>

#include "services/core/settings.h"
#include "views/screen_events.h"

namespace spades {

namespace {

void report(const TableContext& table, const char* action, int level, bool totalsOnly) {
    const auto s = calculateScore(table.game(), table.soloMode, totalsOnly);
    ThirdPartyManager::logEvent(kGameEvent, action, table.roomLabel(), level,
                                {s[0], s[1], s[2], s[3], s[4], s[5], table.game().dealKind});
}

void submitNilAchievement(const TableContext& table) {
    const int bid = table.player(kHumanSeat).playerBid;
    if (!isNil(bid) || table.game().tricksTaken[kHumanSeat] > 0) return;
    ThirdPartyManager::submitAchievement(bid == kBlindNil ? "achievementFirstBidBlindNil" : "achievementFirstBidNil");
}

void settleMatch(bool won) {
    using Result = Settings::enumTournamentResult;
    keys::reward.set(4 * settings().bid.get());
    keys::experience.set(settings().playerXExperince.get() - settings().playerXExperincePrevious.get());
    keys::NumberOfTournamentPlayed.increment();
    // The older result has to move on first; the other way round, both slots would hold this
    // match.
    Settings::setLastMinusOneTournamentResult(Settings::getLastTournamentResult());
    Settings::setLastTournamentResult(won ? Result::won : Result::lost);
    if (won && keys::PRIVACY_POLICY_ACCEPTED.get() == 0) keys::FIRST_WON.set(1);
    removeSavedGame();

    ThirdPartyManager::submitAchievement(won ? "achievementFirstWin" : "achievementFirstLose");
    if (won) ThirdPartyManager::submitScoreToLeaderBoard("leaderboardNumberOfWins", 1);
    setLosingScoreAfterFirstGame();
}

}  // namespace

HandResult settleHand(const TableContext& table) {
    ThirdPartyManager::requestTrackingPermission();
    submitNilAchievement(table);
    // The events carry the level at which the hand was played.
    const int level = playerLevel();
    const HandResult result = table.game().calculateNewLevelAndExperience();
    updateDealCounters(result);
    report(table, result.handWon ? "ROUND_WON" : "ROUND_LOST", level, false);
    if (result.gameOver) {
        settleMatch(result.won);
        report(table, result.won ? "GAME_WON" : "GAME_LOST", level, true);
    }
    return result;
}

std::array<std::string, kTeams + kSeats> calculateScore(const GameState& game, bool solo, bool totalsOnly) {
    std::array<std::string, kTeams + kSeats> summary;
    const int hand = game.lastScoredHand();
    // Returns empty strings, not dashes, because the fill comes later.
    if (hand == 0) return summary;

    summary.fill("-");
    const auto rows = scoreRows(solo, hand, game.bidsHistory, game.tricksHistory);
    const auto totals = totalScores(solo, hand, game.bidsHistory, game.tricksHistory);
    for (std::size_t side = 0; side < rows.size(); ++side) {
        const ScoreRow& row = rows[side];
        const std::string details =
            fmt::format("bid:{}made:{}round_bags:{}bonus:{}round_points:{}bags:{}bag_penalty:{}", row.bid, row.made,
                        row.bags, row.bonus, row.points, row.carriedBags, row.penalty);
        // A solo match fills slots 2 to 5 and a team match slots 0 and 1; the others keep their
        // dash.
        summary.at(solo ? kTeams + side : side) = fmt::format("{}score:{}", totalsOnly ? "" : details, totals[side]);
    }
    return summary;
}

void updateDealCounters(const HandResult& result) {
    // The match outweighs the hand: winning the hand that ends a lost match counts as a failure.
    const bool success = result.gameOver ? result.won : result.handWon;
    success ? keys::NumberOfGamesWon.increment() : Settings::setNumberOfGamesWon(0);
    if (Settings::getNumberOfGamesPlayed() < Settings::getNumberOfGamesUpperLimit()) {
        keys::NumberOfGamesPlayed.increment();
    }

    const int lostBefore = Settings::getNumberOfGamesLostConsecutive();
    const bool firstSetback = !success && !result.gameOver && lostBefore <= 0;
    // The first lost hand turns 0 into 1 and returns below; the next one finds 1, stores 0 and
    // goes on to reset the limits. A success or a lost match stores 0 too.
    Settings::setNumberOfGamesLostConsecutive(firstSetback ? lostBefore + 1 : 0);
    if (success || firstSetback) return;
    // A lost match, or a second lost hand in a row, earns a kinder deal.
    Settings::setNumberOfGamesUpperLimit(1);
    // Also undoes the increment that this same call may have made above.
    Settings::setNumberOfGamesPlayed(0);
}

void setLosingScoreAfterFirstGame() {
    if (keys::first_game_ended.get() != 0) return;
    // Set whatever the target is, so that a player who picks 150 later on keeps it.
    keys::first_game_ended.set(1);
    if (settings().settingLosingScore() == Settings::kTarget150) settings().losing_score.set(Settings::kTarget350);
}

}  // namespace spades
