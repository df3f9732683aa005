/*
 * Drives the main menu outside its hourly gift: the ways out and back, the events and sounds they
 * cause, the top-up of a low balance, the wheel's badge, the free-coins offer, the captions of
 * several languages and the draw of the hint mode. The MainMenu tests act on one running game; the
 * others build a Harness per language or seed. What is stored before the start shapes the first
 * menu, and reopening MainMenuScene makes it judge changed settings or clocks anew.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/picture_cache.h"
#include "engine/text/label.h"
#include "services/core/file_storage.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/reminders.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using namespace engine;

// Adds to the Harness a check of where a node's drawn middle lies, whatever its anchor, to within
// a tenth of a unit. The node has to exist, as the result of find is dereferenced.
struct MainMenu : testing::Test, Harness {
    void expectAt(std::string_view path, Vec2 spot) const {
        EXPECT_LT((screenBounds(*find(path)).middle() - spot).length(), 0.1f) << path;
    }
};

TEST_F(MainMenu, EveryWayOutReportsItselfAndKeepsTheCountdown) {
    // One game walks through all the ways, going back to the menu after each. The 7 in the events
    // is the level stored before the start.
    const struct {
        const char* node;
        const char* screen;
        const char* action;
        const char* event;
    } ways[] = {
        {"btnPlayNow", "BetScene", "STARTGAME_BUTTON_CLICK", "MAINMENU_EVENT _ROOM_0006 7"},
        {"btnRooms", "GameRoomsScene", "SELECTROOM_BUTTON_CLICK", "MAINMENU_EVENT 7 7"},
        {"btnWheel", "WheelScene", "WHEEL_BUTTON_CLICK", "MAINMENU_EVENT 7 7"},
        {"btnShop", "MarketScene", "MARKET_BUTTON_CLICK", "MAINMENU_EVENT 7 7"},
        {"btnRules", "RulesScene", "HOWTOPLAY_BUTTON_CLICK", "MAINMENU_EVENT HOWTOPLAY_BUTTON_CLICK 0"},
        {"btnSettings", "SettingsScene", "SETTING_BUTTON_CLICK", "MAINMENU_EVENT SETTING_BUTTON_CLICK 0"},
        {"btnProfile", "ProfileScene", "PROFILE_BUTTON_CLICK", "MAINMENU_EVENT PROFILE_BUTTON_CLICK 7"},
        {"imgProfile", "ProfileScene", "PROFILE_PICTURE_CLICK", "MAINMENU_EVENT PROFILE_PICTURE_CLICK 7"},
    };
    store().setInt("playerXLevel", 7);
    startAsRegular();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.node);
        // Both keys point to the shop beforehand, yet the back key below has to lead to the menu.
        // The ways through profile and settings must therefore set their own return.
        keys::profileScreen.set(kReturnToShop);
        keys::settingsScreen.set(kReturnToShop);
        // A value no countdown would leave, so a number above 3500 afterwards proves that leaving
        // the menu has stored the time.
        store().setInt("time", -1);
        sounds.clear();

        tap(way.node);
        ASSERT_TRUE(waitFor(way.screen));
        EXPECT_EQ(java.lastEvent(way.action), way.event);
        EXPECT_THAT(sounds, testing::ElementsAre("sounds/click.mp3"));
        EXPECT_GT(store().getInt("time"), 3500);
        // The menu's picture sheet has to be released once the next screen is up.
        EXPECT_FALSE(pictures().isSheetLoaded("main.plist"));

        pressBack();
        ASSERT_TRUE(waitFor("MainMenuScene"));
    }
}

TEST_F(MainMenu, ReportsTheStepsOfItsOpeningAndOfTheBetScreens) {
    startAsRegular();
    // Drops the calls of the first opening, since the list below has to match in full and in
    // order. One further event would fail it.
    java.forgetCalls();
    open("BetScene");
    open("MainMenuScene");
    EXPECT_THAT(java.events(),
                testing::ElementsAre("BETSCENE_INIT", "BETSCENE_CREATEUI", "BETSCENE_CREATEUI_ENDED",
                                     "BETSCENE_INIT_ENDED", "MAINMENUSCENE_INIT", "MAINMENUSCENE_CREATEUI",
                                     "MAINMENUSCENE_CREATEUI_ENDED", "MAINMENUSCENE_INIT_ENDED"));
}

TEST_F(MainMenu, AFingerThatTravelsIsNoTap) {
    startAsRegular();
    const Vec2 middle = screenBounds(*find("btnPlayNow")).middle();
    // The limit holds for each axis and not for the distance: 21 along one axis is no tap, while
    // 20 on both, about 28.3 in all, still is.
    drag(middle, middle - Vec2{21, 0});
    drag(middle, middle + Vec2{0, 21});
    settle();
    EXPECT_EQ(screenName(), "MainMenuScene");

    drag(middle, middle + Vec2{-20, 20});
    EXPECT_TRUE(waitFor("BetScene"));
}

TEST_F(MainMenu, FollowsTheOrientation) {
    startAsRegular();
    // The numbers follow the formulas of the layout test: 960 / 2 + 85 = 565 in portrait and 540 /
    // 2 + 10 = 280 after turning. Here the running menu has to move its nodes, as no new game is
    // started.
    expectAt("btnPlayNow", {270, 565});
    expectAt("btnRooms", {135, 217.275});
    expectAt("btnFreeCoins", {405, 217.275});
    expectAt("btnGift", {313, 56});
    rotate();
    expectAt("btnPlayNow", {480, 280});
    expectAt("btnRooms", {138.8, 278});
    expectAt("btnFreeCoins", {821.2, 278});
    expectAt("btnGift", {333, 56});
}

TEST_F(MainMenu, TheBackKeyEndsTheApplication) {
    startAsRegular();
    // Written so that the empty "{}" read at the end shows that quitting has discarded the saved
    // match.
    ASSERT_TRUE(savedGameFile::write("a match"));
    // Again 21 counted seconds, 3600 - 1 - 10 - 10 = 3579, this time stored by quitting.
    wait(25);
    pressBack();

    EXPECT_TRUE(stage().wantsToQuit());
    EXPECT_EQ(eventCount("APPLICATION_ENDED_BY_BACKBUTTON"), 1);
    EXPECT_NEAR(store().getInt("time"), 3579, 1);
    EXPECT_EQ(savedGameFile::read(), "{}");
}

TEST_F(MainMenu, TopsUpABalanceBelowTenWhenTheOverlayCloses) {
    // A balance of exactly ten brings no overlay; it has to be below.
    startOn("MainMenuScene", 1, 10);
    EXPECT_FALSE(shows("RewardCoinView"));

    // 6.5 are missing to ten and the whole 6 are given, so the balance ends at 9.5 and is shown as
    // 9. It stays at 3.5 while the overlay is open: closing it is what pays.
    settings().coin.set(3.5f);
    open("MainMenuScene");
    EXPECT_EQ(java.lastEvent("NO_COIN"), "MAINMENU_EVENT NO_COIN 1");
    EXPECT_EQ(textOf("lblGoldM"), "+6");
    EXPECT_EQ(settings().coin.get(), 3.5f);
    pressBack();
    EXPECT_EQ(settings().coin.get(), 9.5f);
    EXPECT_EQ(textOf("lblCoin"), "9");
    EXPECT_FALSE(stage().wantsToQuit());
}

TEST_F(MainMenu, WithoutNotificationsEveryVisitIsTheFirstRunButBringsNoGift) {
    store().setBool("notification", false);
    start();
    EXPECT_FALSE(shows("giftOverlay"));
    EXPECT_TRUE(shows("wheelBadge"));
    EXPECT_EQ(keys::USED_BEFORE.get(), 1);
    EXPECT_EQ(armedReminders(java), Reminders{});

    // USED_BEFORE is already 1, but the visit without notifications has not used up the first run:
    // with them switched on, the next opening brings the gift and arms the reminders.
    settings().notification.set(true);
    open("MainMenuScene");
    EXPECT_TRUE(shows("giftOverlay"));
    EXPECT_EQ(armedReminders(java), kAllReminders);
}

TEST_F(MainMenu, TheWheelsBadgeWaitsForAFreeSpin) {
    store().setInt("timespin", 100);
    startAsRegular();
    spinTimer.start();
    // Ten seconds short of six hours, 21600 seconds. The menu is opened again before each look at
    // the badge.
    clock.shiftWall(21590);
    open("MainMenuScene");
    EXPECT_FALSE(shows("wheelBadge"));
    clock.shiftWall(10);
    open("MainMenuScene");
    EXPECT_TRUE(shows("wheelBadge"));

    // Not a second more than six hours.
    spinTimer.start();
    clock.shiftWall(21600);
    open("MainMenuScene");
    EXPECT_TRUE(shows("wheelBadge"));
}

TEST_F(MainMenu, OffersTheSameFreeCoinsForAWholeVisit) {
    setVideos(*this, Videos::ready);
    startOn("MainMenuScene", 40, 1234.5f);
    std::set<std::string> offers;
    for (int i = 0; i < 6; ++i) {
        // Any value but 0 would do: the tap has to reset it, in each of the six rounds.
        keys::increasecoinextra.set(7);
        tap("btnFreeCoins");
        offers.insert(textOf("ShowMessageView/lblMessage"));
        EXPECT_EQ(keys::increasecoinextra.get(), 0);
        pressBack();
    }
    // A set with one element means that six taps made the same offer. The balance of 1234.5 is
    // reported without its fraction.
    EXPECT_THAT(offers, testing::ElementsAre(testing::MatchesRegex("You will watch ad and earn [0-9.]+K chips")));
    EXPECT_EQ(java.lastEvent("WATCHAD_EARN_BUTTON_CLICK_CANCEL"),
              "MAINMENU_EVENT WATCHAD_EARN_BUTTON_CLICK_CANCEL 1234");
    EXPECT_EQ(videosShown(*this), 0);

    // The offer alone, even a declined one, decides what the menu's videos are reported as.
    native::rewardedOnDismiss("");
    // The game is given a frame before the event is counted. No video was shown, yet the dismissal
    // is reported as that of the free coins.
    step();
    EXPECT_EQ(eventCount("WATCHAD_EARN_CANCELED"), 1);
}

TEST_F(MainMenu, TheFreeCoinsButtonIsDimWhileThereIsNoVideo) {
    // Runs a frame first, so that the effect of the call just made is what gets read.
    const auto opacity = [this] {
        step();
        return find("btnFreeCoins")->opacity();
    };
    startAsRegular();
    EXPECT_EQ(opacity(), 255);

    setVideos(*this, Videos::none);
    tap("btnFreeCoins");
    EXPECT_FALSE(shows("ShowMessageView"));
    EXPECT_EQ(eventCount("WATCHAD_EARN_NOREWARDEDAD"), 1);
    EXPECT_EQ(opacity(), 75);

    // The message that a video is ready lights the button by itself, although none is on hand. The
    // dismissal after it makes the menu ask for the supply again, hence 75.
    native::rewardedOnReady("");
    EXPECT_EQ(opacity(), 255);
    native::rewardedOnDismiss("");
    EXPECT_EQ(opacity(), 75);

    // With a video in supply the same dismissal leaves the button bright, whereas a failure dims
    // it in spite of the supply.
    setVideos(*this, Videos::ready);
    native::rewardedOnDismiss("");
    EXPECT_EQ(opacity(), 255);
    native::rewardedOnFail(3);
    EXPECT_EQ(opacity(), 75);
}

TEST(MainMenuCaptions, TheFreeCoinsCaptionDimsWithItsButton) {
    for (const bool english : {true, false}) {
        Harness game({.language = english ? "en" : "de"});
        game.startAsRegular();
        setVideos(game, Videos::none);
        game.tap("btnFreeCoins");
        // The opacity is read with no frame in between, so the tap itself has to dim the caption.
        // A picture goes down to 75, a text to 85.
        const Node* caption =
            english ? game.findPicture("free_gold_text_1.png") : game.findText(localize("WATCH_EARN_UPPER"));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->opacity(), english ? 75 : 85) << (english ? "picture" : "text");
    }
}

TEST(MainMenuCaptions, AreDrawnInEnglishAndTurkishAndSetInTypeOtherwise) {
    // Without a picture the caption must be found as the translated text.
    const std::pair<const char*, const char*> cases[] = {{"en", "play_now_text_1.png"},
                                                         {"tr", "play_now_text_2.png"},
                                                         {"de", nullptr},
                                                         {"fr", nullptr},
                                                         {"es", nullptr}};
    for (const auto& [language, picture] : cases) {
        Harness game({.language = language});
        game.startAsRegular();
        EXPECT_TRUE(picture ? game.findPicture(picture) : game.findText(localize("PLAY_NOW"))) << language;
        // French sets the logo in type as well. The language is turned into a string because
        // comparing two char pointers would compare addresses.
        EXPECT_EQ(game.findText("Vadoz Iruzo") != nullptr, std::string(language) == "fr");
    }
}

TEST(HintMode, IsDrawnOnceAndOnlyForAPlayerWhoHasNeverFinishedADeal) {
    std::set<int> drawn;
    // Eight seeds are enough for both modes to turn up, which the set proves at the end. Within a
    // seed the second start must not draw again, so one event is counted over both.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Harness game({.seed = seed});
        game.start();
        game.restart();
        const int mode = settings().hintmode.get();
        drawn.insert(mode);
        EXPECT_EQ(settings().showhint.get(), mode == 1);
        EXPECT_EQ(game.eventCount("HINT_MODE"), 1);
        EXPECT_EQ(game.java.lastEvent("HINT_MODE"), mode == 1 ? "AB_TEST HINT_AUTO 1" : "AB_TEST HINT_BUTTON 2");
    }
    EXPECT_EQ(drawn, (std::set{1, 2}));

    Harness game;
    // A stored count makes the player one who has finished a deal, even if it is 0. No mode is
    // drawn then, and it stays 0.
    keys::NumberOfGamesWon.set(0);
    game.start();
    EXPECT_EQ(settings().hintmode.get(), 0);
    EXPECT_FALSE(settings().showhint.get());
}

TEST(HintMode, OnlyADrawAboveFiftyGivesAutomaticHints) {
    // The generator of the first seed draws exactly 50 for the hint mode, that of the second 51. Should earlier draws
    // come to be added, such seeds are found again by trying seeds with the comparison moved by one.
    const std::pair<std::uint32_t, int> cases[] = {{50, 2}, {79, 1}};
    for (const auto& [seed, mode] : cases) {
        Harness game({.seed = seed});
        // The draw decides the hints whatever was stored before it.
        store().setBool("showhint", false);
        game.start();
        // Fifty itself is not above fifty and gives mode 2, hints on a button; 51 gives mode 1,
        // for which the stored false must turn to true.
        EXPECT_EQ(settings().hintmode.get(), mode) << seed;
        EXPECT_EQ(settings().showhint.get(), mode == 1) << seed;
    }
}

TEST(MainMenuCaptions, SetTheLogoAndThePlayNowCaptionInTheirSizes) {
    // Where no logo text is given the picture is expected, and logoSize is not read.
    const struct {
        const char* language;
        const char* logo;
        float logoSize;
        float playNowSize;
    } cases[] = {{"fr", "Vadoz Iruzo", 80, 19}, {"pt", "Zivazer", 90, 22}, {"de", nullptr, 0, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Harness game({.language = c.language});
        game.startAsRegular();
        if (c.logo) {
            // Casting to a reference throws if the text is not held by a Label, so such a change
            // fails the test instead of reading a wrong size.
            EXPECT_EQ(dynamic_cast<const Label&>(*game.findText(c.logo)).fontSize(), c.logoSize);
        } else {
            EXPECT_TRUE(game.findPicture("spades_logo_1.png"));
        }
        EXPECT_EQ(dynamic_cast<const Label&>(*game.findText(localize("PLAY_NOW"))).fontSize(), c.playNowSize);
    }
}

}  // namespace
}  // namespace spades::test
