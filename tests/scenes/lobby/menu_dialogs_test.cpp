#include "scenes/lobby/menu_dialogs.h"

#include <gtest/gtest.h>

#include "services/core/stored_keys.h"
#include "services/core/timer_operations.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;
using menuDialogs::kConsentName;

constexpr int kDay = 86400;

struct MenuDialogs : testing::Test, Harness {
    void declineAtTheTable(int secondsAgo) {
        keys::PRIVACY_POLICY_ACCEPTED.set(0);
        keys::FIRST_WON.set(1);
        timerOperations::setCurrentDate();
        clock.shiftWall(secondsAgo);
    }
    void liveInIndia() { java.answer("getLocale", "IN"); }
};

TEST_F(MenuDialogs, ConsentIsAskedAgainOnlyOfAWinnerWhoDeclinedADayAgo) {
    const struct {
        int answer;
        int won;
        int secondsAgo;
        bool asked;
    } cases[] = {{0, 1, kDay, true},   {0, 1, kDay - 5, false}, {0, 0, kDay, false},
                 {-1, 1, kDay, false}, {1, 1, kDay, false},     {-2, 1, kDay, false}};
    startAsRegular();
    for (const auto& c : cases) {
        declineAtTheTable(c.secondsAgo);
        keys::PRIVACY_POLICY_ACCEPTED.set(c.answer);
        keys::FIRST_WON.set(c.won);
        open("MainMenuScene");
        EXPECT_EQ(shows(kConsentName), c.asked) << c.answer << " " << c.won << " " << c.secondsAgo;
    }
    EXPECT_EQ(eventCount("PRIVACY_POLICY_ASKED2"), 1);
}

TEST_F(MenuDialogs, ThePolicyCanBeReadBeforeAccepting) {
    declineAtTheTable(kDay);
    startAsRegular();
    tap("link");
    EXPECT_EQ(openedUrls.size(), 1);
    rotate();
    tap("button1");

    EXPECT_FALSE(shows(kConsentName));
    EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), 1);
    EXPECT_EQ(java.lastEvent("PRIVACY_POLICY_ACCEPTED2"), "PRIVACY_POLICY PRIVACY_POLICY_ACCEPTED2 1");
}

TEST_F(MenuDialogs, TheBackKeyClosesTheOfferBeforeItDeclinesThePopUpBeneath) {
    declineAtTheTable(kDay);
    liveInIndia();
    startAsRegular();
    rotate();
    EXPECT_EQ(screen().children().back()->name(), "LaunchMorvath");

    pressBack();
    EXPECT_FALSE(shows("LaunchMorvath"));
    EXPECT_EQ(eventCount("MORVATH_GAME_CANCEL"), 1);
    EXPECT_EQ(keys::morvath.get(), 0);
    EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), 0);

    pressBack();
    EXPECT_FALSE(shows(kConsentName));
    EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), -2);
    EXPECT_EQ(java.lastEvent("PRIVACY_POLICY_DENIED2"), "PRIVACY_POLICY PRIVACY_POLICY_DENIED2 0");
    EXPECT_FALSE(stage().wantsToQuit());
}

TEST_F(MenuDialogs, TheOfferOpensTheSisterGameAndCountsEvenWhereItMayNotShow) {
    liveInIndia();
    startAsRegular();
    EXPECT_EQ(java.lastEvent("MORVATH_GAME_SHOW"), "MORVATH_GAME MORVATH_GAME_SHOW 2");
    tap("LaunchMorvath/picture");
    EXPECT_EQ(java.calls("launchMorvathGameNow").size(), 1);
    EXPECT_EQ(keys::morvath.get(), 1);
    EXPECT_FALSE(shows("LaunchMorvath"));

    tap("btnPlayNow");
    ASSERT_TRUE(waitFor("BetScene"));
    pressBack();
    ASSERT_TRUE(waitFor("MainMenuScene"));
    EXPECT_FALSE(shows("LaunchMorvath"));
    EXPECT_EQ(keys::morvathDNo.get(), 2);
}

TEST_F(MenuDialogs, TheFirstGiftIsCollectedBeforeTheOfferBeneathIt) {
    liveInIndia();
    start();
    tap("btnCollect");
    EXPECT_FALSE(shows("giftOverlay"));
    EXPECT_TRUE(shows("LaunchMorvath"));
}

}  // namespace
}  // namespace spades::test
