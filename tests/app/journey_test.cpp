/*
 * Plays one long session by touch, from the first gift through betting, matches and rematches to
 * the next gift and a restart, and checks the balance at each stage. The fixture keeps its own
 * expected balance: each step changes it by what the step should cost or pay, then compares it
 * with the store and the label. The steps depend on order, since a seat must be paid for before a
 * match is played and a match must have ended before a rematch is asked for.
 */
#include <gmock/gmock.h>

#include "services/core/file_storage.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "support/game/reminders.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;

constexpr int kStake = 30;

/// A new player's first hour, by touches alone. It keeps its own books, and holds the game to them at every step.
struct Journey : testing::Test, Harness {
    // The fallback of 200 equals the opening value of coins, so the check also holds while nothing
    // has been stored under the key.
    void expectBooks() const {
        EXPECT_EQ(store().getFloat("coin", 200), coins);
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(coins));
    }

    void collectGift() {
        // Read before the tap, so that the books rest on the gift that was offered and not on what
        // the key holds afterwards.
        const int gift = keys::increasecoin.get();
        // Without this, reminders armed before the tap would be counted among those of the
        // collection.
        java.forgetCalls();
        tap("btnCollect");
        coins += gift;
        EXPECT_EQ(store().getFloat("coin"), coins);
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::BytesToSize(coins));
        EXPECT_EQ(textOf("lblGift"), " 59m");
        EXPECT_EQ(armedReminders(java), kAllReminders);
    }

    void arrive() {
        start();
        EXPECT_THAT(java.events(), ElementsAre("HINT_MODE", "MAINMENUSCENE_INIT", "MAINMENUSCENE_CREATEUI",
                                               "MAINMENUSCENE_CREATEUI_ENDED", "MAINMENUSCENE_INIT_ENDED"));
        EXPECT_EQ(armedReminders(java), kAllReminders);
        EXPECT_EQ(keys::USED_BEFORE.get(), 0);
        EXPECT_THAT(keys::increasecoin.get(), AnyOf(50, 100, 150));
        EXPECT_TRUE(shows("wheelBadge"));
        expectBooks();
    }

    void stakeByPlayNow() {
        tap("btnPlayNow");
        ASSERT_TRUE(waitFor("BetScene"));
        settle();
        EXPECT_EQ(keys::selectedroom.get(), 0);
        EXPECT_EQ(settings().bid.get(), 10);
        expectBooks();
        // The bet opens at 10; this tap is what makes it the 30 that sitDown finds stored.
        tap("bidSlider");
        sitDown("btnPlay");
        EXPECT_EQ(java.lastEvent("START_GAME_FROM_PLAYNOW"), "BETSCENE_EVENT DOUBLE 1");
    }

    void sitDown(const char* button) {
        tap(button);
        // A failed ASSERT leaves only this function, so a caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitFor("GameSceneTavrin"));
        coins -= kStake;
        EXPECT_EQ(store().getInt("bid"), kStake);
        EXPECT_EQ(store().getFloat("coin"), coins);
    }

    /// Returns whether it was won.
    bool playMatch(TablePlayer::Style style = {}) {
        const int levelBefore = settings().playerXLevel.get();
        const int levelUpsBefore = eventCount("LEVEL_UP");
        EXPECT_TRUE(TablePlayer(*this, style).playMatch());
        settle();
        const bool won = screenName() == "WinScene";
        // The stake of 30 was booked when the player sat down, so a win credits 4 * 30 = 120 and
        // leaves a gain of 90; a defeat needs no entry.
        if (won) coins += 4 * kStake;
        EXPECT_EQ(textOf("lblReward"), won ? "+120" : "0");
        EXPECT_EQ(savedGameFile::read(), "{}");

        const int level = settings().playerXLevel.get();
        EXPECT_EQ(eventCount("LEVEL_UP") - levelUpsBefore, level - levelBefore);
        if (level > levelBefore) {
            // The match reward must be in the books by now, or it would be taken for part of the
            // level award. Reaching level 2 may pay 200, 300 or 400.
            const int award = static_cast<int>(settings().coin.get()) - coins;
            EXPECT_THAT(award, AnyOf(100 * level, 100 * (level + 1), 100 * (level + 2)));
            EXPECT_EQ(textOf("RewardCoinView/lblGoldM"), moneyFormat::BytesToSize(award));
            tap("RewardCoinView/btnOk");
            coins += award;
        }
        expectBooks();
        return won;
    }

    /// Through as many rematches as it takes.
    void playUntil(const std::function<bool(bool won)>& done, TablePlayer::Style style = {}) {
        // Expects the player to be seated already. The condition plays a match, and the body then
        // pays for the next, so the fortieth match is the last one allowed.
        for (int matches = 1; !done(playMatch(style)); ++matches) {
            ASSERT_LT(matches, 40);
            ASSERT_NO_FATAL_FAILURE(sitDown("btnNewGame"));
        }
    }

    int coins = 200;
};

TEST_F(Journey, FromTheFirstGiftToTheSecond) {
    arrive();
    collectGift();
    ASSERT_NO_FATAL_FAILURE(stakeByPlayNow());

    ASSERT_NO_FATAL_FAILURE(playUntil([](bool won) { return !won; }, {.bid = 13}));
    sitDown("btnNewGame");
    ASSERT_NO_FATAL_FAILURE(playUntil([](bool /*won*/) { return keys::ratedme.get(); }));
    EXPECT_GE(eventCount("LEVEL_UP"), 2);
    sitDown("btnNewGame");
    ASSERT_NO_FATAL_FAILURE(playUntil([](bool won) { return won; }));
    // The recorded calls were last cleared at the first gift, so one request is all that the
    // matches since then may have made.
    EXPECT_EQ(java.calls("showReview").size(), 1);

    tap("btnExit");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    expectBooks();
    EXPECT_FALSE(shows("giftOverlay"));

    ASSERT_TRUE(waitUntil([this] { return textOf("lblGift") == "COLLECT"; }, 3620));
    // A gift that came back early would end the wait with the clock short of 3600.
    EXPECT_GE(clock.monotonic(), 3600);
    tap("btnGift");
    settle();
    EXPECT_GE(keys::increasecoin.get(), 50 * settings().playerXLevel.get());
    collectGift();

    // After a restart the balance has to come from storage, not from what the last run held in
    // memory.
    restart();
    expectBooks();
}

}  // namespace
}  // namespace spades::test
