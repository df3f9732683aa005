/*
 * Checks what happens when a hand or a match ends: the luck counters, the score summaries, the
 * values left for the result screen, and the ads and consent question between hands. The first two
 * tests call the functions directly on a TestDevice, while the others play at a seated table,
 * where a TablePlayer brings the game to the prompt in question. In the intermission tests the
 * order matters, because an unanswered consent question holds back the interstitial and each break
 * depends on the one before.
 */
#include "scenes/table/hand_end.h"

#include <climits>

#include "scenes/table/table_fixture.h"
#include "services/core/build_settings.h"
#include "services/core/core_services.h"
#include "services/core/file_storage.h"
#include "services/native_callbacks.h"
#include "views/dialog_node.h"

namespace spades::test {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(HandEnd, KeepsTheRunsOfLuck) {
    struct Counters {
        int won, played, lostInARow;
        bool operator==(const Counters&) const = default;
    };
    // When the match is over, its result outweighs the hand's: a lost hand that wins the match
    // raises the wins from 1 to 2, and a won hand that loses it clears them. The second loss
    // starts from what the first left, {0, 1, 1}, and sets all three counters back to zero.
    const struct {
        const char* why;
        Counters before;
        HandResult result;
        Counters after;
    } cases[] = {
        {"a hand won", {2, 0, 1}, {.handWon = true}, {3, 1, 0}},
        {"a first hand lost", {2, 1, 0}, {}, {0, 1, 1}},
        {"a second hand lost", {0, 1, 1}, {}, {0, 0, 0}},
        {"a match won on a lost hand", {1, 1, 1}, {.gameOver = true, .won = true}, {2, 1, 0}},
        {"a match lost on a won hand", {1, 1, 0}, {.handWon = true, .gameOver = true}, {0, 0, 0}},
    };
    const TestDevice device;
    for (const auto& c : cases) {
        // The device is shared by all cases, so every counter is set anew or the last case would
        // leak into the next.
        Settings::setNumberOfGamesWon(c.before.won);
        Settings::setNumberOfGamesPlayed(c.before.played);
        Settings::setNumberOfGamesLostConsecutive(c.before.lostInARow);
        updateDealCounters(c.result);
        const Counters now{Settings::getNumberOfGamesWon(), Settings::getNumberOfGamesPlayed(),
                           Settings::getNumberOfGamesLostConsecutive()};
        EXPECT_TRUE(now == c.after) << c.why;
    }
}

TEST(HandEnd, SummarisesTheScoresFromTheSecondHandOn) {
    const TestDevice device;
    const CoreServices services;
    GameState match;
    match.bidsHistory = {{3, 3, 3, 3}};
    match.tricksHistory = {{3, 4, 3, 3}};
    // One scored hand gives only empty texts, and the summary starts with the second.
    EXPECT_THAT(calculateScore(match, false, false), Each(""));

    // Seats 1 and 3 come first: 6 bid and 7 made give 61, then 4 bid and 6 made plus a kept nil
    // give 40 + 2 + 100 = 142, in all 203 with 1 + 2 = 3 bags. Seats 0 and 2 score 60, then lose
    // 90 for 7 of 9, leaving -30.
    match.bidsHistory.push_back({5, 4, 4, kNil});
    match.tricksHistory.push_back({4, 6, 3, 0});
    EXPECT_THAT(
        calculateScore(match, false, false),
        ElementsAre("bid:4made:6round_bags:2bonus:100round_points:142bags:3bag_penalty:0score:203",
                    "bid:9made:7round_bags:0bonus:0round_points:-90bags:0bag_penalty:0score:-30", "-", "-", "-", "-"));
    // With both flags set only totals are given, and the last four places hold the seats in order.
    // Seat 0 has 30 - 50 = -20, seat 1 has 31 + 42 = 73, seat 2 has 30 - 40 = -10, and seat 3 has
    // 30 + 100 = 130.
    EXPECT_THAT(calculateScore(match, true, true),
                ElementsAre("-", "-", "score:-20", "score:73", "score:-10", "score:130"));
}

TEST(MatchEnd, LeavesTheResultForTheNextScreen) {
    for (const bool won : {true, false}) {
        // The consent question counts as answered here, 0 being a refusal, so it cannot interrupt
        // the play.
        Seated game({{"losing_score", 150},
                     {"first_game_ended", 0},
                     {"bid", 30},
                     {"LastTournament", 2},
                     {"PRIVACY_POLICY_ACCEPTED", 0},
                     {"playerXExperince", 100}});
        // A bid of 13 fails unless every trick is taken, which keeps the human's side losing in
        // the second case.
        TablePlayer player(game, {.bid = won ? 2 : 13});
        ASSERT_TRUE(player.playHand() && player.act());
        // A first hand that leaves no doubt who wins.
        game.resumeWith([won](SavedGameDocument& saved) {
            saved.state.bidsHistory = {won ? SeatRow{6, 13, 7, kBlindNil} : SeatRow{13, 6, kBlindNil, 7}};
            saved.state.tricksHistory = {won ? SeatRow{0, 13, 0, 0} : SeatRow{13, 0, 0, 0}};
        });
        // Puts a match into the file, so that finding "{}" at the end proves it was cleared.
        game.table().saveGame();
        ASSERT_TRUE(player.playMatch());

        EXPECT_EQ(game.screenName(), won ? "WinScene" : "LoseScene");
        // Four times the stake of 30, left there after a loss as well as a win.
        EXPECT_EQ(keys::reward.get(), 120);
        EXPECT_GT(keys::experience.get(), 0);
        EXPECT_EQ(keys::experience.get(), settings().playerXExperince.get() - 100) << "only what this match gave";
        EXPECT_EQ(keys::NumberOfTournamentPlayed.get(), 1);
        EXPECT_EQ(keys::LastTournament.get(), won ? 1 : 2);
        EXPECT_EQ(keys::LastMOneTournament.get(), 2);
        EXPECT_EQ(keys::FIRST_WON.get(), won ? 1 : 0);
        EXPECT_EQ(game.soundCount("applause"), won ? 1 : 0);
        EXPECT_EQ(settings().settingLosingScore(), 350);
        EXPECT_EQ(savedGameFile::read(), "{}");
    }
}

TEST(MatchEnd, GivingUpForgetsTheMatchAndRaisesOnlyTheFirstTarget) {
    const struct {
        int target, endedBefore, nextTarget;
    } cases[] = {{150, 0, 350}, {200, 0, 200}, {150, 1, 150}};
    // Only a target of 150 in a first game is raised, to 350. A target of 200 stays, and so does
    // 150 once a game has ended before.
    for (const auto& c : cases) {
        Seated game({{"losing_score", c.target}, {"first_game_ended", c.endedBefore}});
        game.table().saveGame();
        game.table().exitGame();
        // Going to the background normally saves the match; after giving up it must not write it
        // back.
        game.table().enterBackground();
        EXPECT_EQ(savedGameFile::read(), "{}");
        EXPECT_TRUE(game.waitFor("MainMenuScene"));
        EXPECT_EQ(settings().settingLosingScore(), c.nextTarget);
    }
}

int interstitialsShown(const Seated& game) {
    // Counts from the start of the game, so the tests compare running totals, not shows per break.
    return static_cast<int>(game.java.calls("showInterstitialAd").size());
}

TEST(Intermission, ShowsTheFirstInterstitialAndSkipsTheNextBreak) {
    // The high target keeps the match from ending within the three hands played.
    Seated game({{"losing_score", 2000}});
    game.java.answer("isInterstitialAdAvailable", true);
    game.java.answer("getLocale", std::string("IN"));
    ASSERT_TRUE(game.player.playHand());
    EXPECT_EQ(interstitialsShown(game), 1);
    EXPECT_FALSE(game.shows("LaunchMorvath")) << "no promotion beside an interstitial";
    // Reports the interstitial as closed, as the Java side would, before play goes on.
    native::interstitialOnDismiss("");
    ASSERT_TRUE(game.player.playHand());
    EXPECT_EQ(interstitialsShown(game), 1);
    EXPECT_FALSE(game.shows("LaunchMorvath"));
    // The break after the skipped one offers again: an interstitial on a draw of 75 or less, else the promotion.
    ASSERT_TRUE(game.player.playHand());
    // Comparing two truth values with != demands exactly one of them: a second interstitial or the
    // promotion, never both and never neither.
    EXPECT_NE(interstitialsShown(game) == 2, game.shows("LaunchMorvath"));
}

TEST(Intermission, AConsentPopUpMadeAnewForANewScreenLeavesTheInterstitialToTheDraw) {
    for (const bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated" : "as made");
        Seated game({{"PRIVACY_POLICY_ACCEPTED", -1}});
        game.java.answer("isInterstitialAdAvailable", true);
        ASSERT_TRUE(game.player.playUntil(Prompt::consent));
        // Turning the screen makes the pop-up anew, and the new one no longer forces an
        // interstitial after the answer.
        if (rotated) game.rotate();
        ASSERT_TRUE(game.shows("privacyPolicyPopup"));
        // A draw that only a forced interstitial survives.
        engine::Random& random = engine::platform().random;
        std::uint32_t seed = 0;
        // Looks for a seed whose first draw is above 75, a draw that shows no interstitial by
        // itself. Drawing uses up that value, so the generator is seeded again afterwards; the
        // next draw in the game must be the one that decides.
        do {
            random.seed(++seed);
        } while (random.between(0, 100) <= 75);
        random.seed(seed);
        game.tap("privacyPolicyPopup/button1");
        EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), 1);
        EXPECT_EQ(interstitialsShown(game), rotated ? 0 : 1);
    }
}

TEST(Intermission, NeverAsksForConsentAfterTheFirstHand) {
    // Several seeds are tried, so that the result does not hang on one lucky deal or draw.
    for (const std::uint32_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        Seated game({{"PRIVACY_POLICY_ACCEPTED", -1}}, {.seed = seed});
        game.java.answer("isInterstitialAdAvailable", true);
        ASSERT_TRUE(game.player.playHand());
        EXPECT_EQ(game.player.prompt(), Prompt::nextHand);
        EXPECT_EQ(game.eventCount("PRIVACY_POLICY_ASKED"), 0);
        // An interstitial is available, yet none is shown while the question is still unanswered
        // at -1.
        EXPECT_EQ(interstitialsShown(game), 0);
    }
}

TEST(Intermission, AsksForConsentBeforeAnyInterstitial) {
    for (const int answer : {0, 1}) {
        Seated game({{"PRIVACY_POLICY_ACCEPTED", -1}});
        game.java.answer("isInterstitialAdAvailable", true);
        ASSERT_TRUE(game.player.playUntil(Prompt::consent));
        EXPECT_GE(game.match().handCount, 2);
        EXPECT_EQ(game.java.lastEvent("PRIVACY_POLICY_ASKED"), "PRIVACY_POLICY PRIVACY_POLICY_ASKED 2");

        // Opening the policy is not an answer: the stored value stays at -1 and the interstitial
        // keeps waiting.
        game.tap("privacyPolicyPopup/link");
        EXPECT_THAT(game.openedUrls, ElementsAre(buildSettings::privacyPolicyUrl()));
        EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), -1);
        EXPECT_EQ(interstitialsShown(game), 0);

        // The number in the button's name is also the value stored and reported, 0 to refuse and 1
        // to accept.
        game.tap("privacyPolicyPopup/button" + std::to_string(answer));
        EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), answer);
        EXPECT_EQ(game.eventCount(answer == 1 ? "PRIVACY_POLICY_ACCEPTED" : "PRIVACY_POLICY_DENIED"), 1);
        const std::string answered = answer == 1 ? "PRIVACY_POLICY_ACCEPTED" : "PRIVACY_POLICY_DENIED";
        EXPECT_EQ(game.java.lastEvent(answered), "PRIVACY_POLICY " + answered + " " + std::to_string(answer));
        // Only a refusal stores saved_time_year.
        EXPECT_EQ(engine::store().contains("saved_time_year"), answer == 0);
        // Either answer releases the interstitial that was held back.
        EXPECT_EQ(interstitialsShown(game), 1);
        EXPECT_EQ(game.player.prompt(), Prompt::nextHand);
    }
}

TEST(Intermission, TheConsentPopUpTakesOnlyTheIndexOfAnEntryForAnAnswer) {
    Seated game({{"PRIVACY_POLICY_ACCEPTED", -1}});
    game.java.answer("isInterstitialAdAvailable", true);
    ASSERT_TRUE(game.player.playUntil(Prompt::consent));
    // Values on both sides of the valid indexes, with the limits of int to catch a check that
    // overflows.
    for (const int choice : {3, 100, INT_MAX, -1, INT_MIN}) {
        SCOPED_TRACE(choice);
        // Must hold again in each round, since a wrong choice has to leave the pop-up standing; it
        // also guards the pointer used next.
        ASSERT_TRUE(game.shows("privacyPolicyPopup"));
        // Called directly, because a tap can only reach buttons that exist.
        game.find<DialogNode>("privacyPolicyPopup")->buttonClicked(choice);
        game.step();
        EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), -1);
        EXPECT_FALSE(engine::store().contains("saved_time_year"));
        EXPECT_EQ(game.eventCount("PRIVACY_POLICY_ACCEPTED") + game.eventCount("PRIVACY_POLICY_DENIED"), 0);
        EXPECT_TRUE(game.openedUrls.empty());
        EXPECT_EQ(interstitialsShown(game), 0);
        EXPECT_EQ(game.player.prompt(), Prompt::consent);
    }
}

}  // namespace
}  // namespace spades::test
