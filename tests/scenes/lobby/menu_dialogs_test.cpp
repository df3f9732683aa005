/*
 * Checks the two dialogs that can lie over the main menu, the consent pop-up and the offer of a
 * sister game. The tests write the stored keys first, because the menu decides from them what to
 * show, then tap, press back or call a dialog's button handler directly. The outcome is read from
 * the stored answer, the nodes on screen and the events recorded on the Java side. The fixture is
 * the harness itself, so the steps of a test share one store, one clock and one record of calls.
 */
#include "scenes/lobby/menu_dialogs.h"

#include <gtest/gtest.h>

#include <climits>

#include "services/core/stored_keys.h"
#include "services/core/timer_operations.h"
#include "support/game/harness.h"
#include "views/launch_morvath.h"

namespace spades::test {
namespace {

using namespace engine;
using menuDialogs::kConsentName;

constexpr int kDay = 86400;

struct MenuDialogs : testing::Test, Harness {
    // The date is stamped before the clock moves, which makes it secondsAgo old when the menu
    // opens. With the two steps swapped no time would have passed.
    void declineAtTheTable(int secondsAgo) {
        keys::PRIVACY_POLICY_ACCEPTED.set(0);
        keys::FIRST_WON.set(1);
        timerOperations::setCurrentDate();
        clock.shiftWall(secondsAgo);
    }
    void liveInIndia() { java.answer("getLocale", "IN"); }
};

TEST_F(MenuDialogs, ConsentIsAskedAgainOnlyOfAWinnerWhoDeclinedADayAgo) {
    // Only the first row expects the pop-up: answer 0, one win, a full day. Five seconds less, no
    // win, or any of the answers -1, 1 and -2 keeps it away, which is why the event is counted
    // once below.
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
        // The helper above has just stored 0 and 1 in these keys, so the row's own values must be
        // written after it.
        keys::PRIVACY_POLICY_ACCEPTED.set(c.answer);
        keys::FIRST_WON.set(c.won);
        open("MainMenuScene");
        EXPECT_EQ(shows(kConsentName), c.asked) << c.answer << " " << c.won << " " << c.secondsAgo;
    }
    EXPECT_EQ(eventCount("PRIVACY_POLICY_ASKED2"), 1);
    EXPECT_EQ(java.lastEvent("PRIVACY_POLICY_ASKED2"), "PRIVACY_POLICY PRIVACY_POLICY_ASKED2 3");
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

TEST_F(MenuDialogs, TheConsentPopUpTakesOnlyTheIndexOfAnEntryForAnAnswer) {
    // Entry 0 stores -2 and entry 1 stores 1, and both close the pop-up. Entry 2 opens a page and
    // leaves the question unanswered. Other numbers must change nothing.
    const struct {
        int choice;
        int consent;
        bool stays;
        std::vector<std::string> events;
        std::size_t urls;
    } cases[] = {
        {0, -2, false, {"PRIVACY_POLICY_DENIED2"}, 0},
        {1, 1, false, {"PRIVACY_POLICY_ACCEPTED2"}, 0},
        {2, 0, true, {}, 1},
        {3, 0, true, {}, 0},
        {100, 0, true, {}, 0},
        {INT_MAX, 0, true, {}, 0},
        {-1, 0, true, {}, 0},
        {INT_MIN, 0, true, {}, 0},
    };
    declineAtTheTable(kDay);
    startAsRegular();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Back to 0 for each row, as the -2 or 1 left by an earlier row would keep the pop-up from
        // opening.
        keys::PRIVACY_POLICY_ACCEPTED.set(0);
        open("MainMenuScene");
        java.forgetCalls();
        openedUrls.clear();

        // The handler is called directly, since no button could deliver an index such as INT_MIN.
        find<DialogNode>(kConsentName)->buttonClicked(c.choice);
        step();
        EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), c.consent);
        EXPECT_EQ(shows(kConsentName), c.stays);
        EXPECT_EQ(java.events(), c.events);
        EXPECT_EQ(openedUrls.size(), c.urls);
    }
}

TEST_F(MenuDialogs, TheSisterGameOfferTakesOnlyTheIndexOfAnEntryForAnAnswer) {
    const struct {
        int choice;
        bool stays;
        std::vector<std::string> events;
        int opened;
    } cases[] = {
        {0, false, {"MORVATH_GAME_CANCEL"}, 0},
        {1, false, {"MORVATH_GAME_OPEN"}, 1},
        {2, true, {}, 0},
        {INT_MAX, true, {}, 0},
        {-1, true, {}, 0},
        {INT_MIN, true, {}, 0},
    };
    startAsRegular();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        LaunchMorvath::offer(screen());
        keys::morvath.set(0);
        java.forgetCalls();

        find<DialogNode>(LaunchMorvath::kName)->buttonClicked(c.choice);
        step();
        EXPECT_EQ(shows(LaunchMorvath::kName), c.stays);
        EXPECT_EQ(java.events(), c.events);
        EXPECT_EQ(keys::morvath.get(), c.opened);
        EXPECT_EQ(java.calls("launchMorvathGameNow").size(), c.opened);
        // Removes the offer left standing by the rows that stay, so that the next find meets the
        // new one.
        screen().removeChild(LaunchMorvath::kName);
    }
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
    EXPECT_EQ(java.lastEvent("MORVATH_GAME_CANCEL"), "MORVATH_GAME MORVATH_GAME_CANCEL 1");
    // Both keys are still 0, so the first press reached the offer alone and left the question
    // beneath it open.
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
    EXPECT_EQ(java.lastEvent("MORVATH_GAME_OPEN"), "MORVATH_GAME MORVATH_GAME_OPEN 1");
    EXPECT_EQ(keys::morvath.get(), 1);
    EXPECT_FALSE(shows("LaunchMorvath"));

    tap("btnPlayNow");
    ASSERT_TRUE(waitFor("BetScene"));
    pressBack();
    ASSERT_TRUE(waitFor("MainMenuScene"));
    EXPECT_FALSE(shows("LaunchMorvath"));
    // Two visits to the menu make 2, though the second showed no offer.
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
