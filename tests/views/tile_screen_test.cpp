/*
 * Runs the same tests on the rooms screen and on the market, both of which show tiles in a
 * scrolling list above a bar of buttons. The fixture is a harness itself, so the tests tap, drag
 * and wait on it directly. SetUp leaves the player with too few coins for the second tile, and
 * tapping that tile opens the box that several tests work with. What differs between the screens
 * is kept in the parameter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "support/game/videos.h"
#include "views/coins_short_box.h"
#include "views/node_facts.h"

namespace spades::test {
namespace {

using namespace engine;

struct Case {
    const char* screen;
    std::string category;
    // The number the screen stores when it opens the profile or the settings, so that going back
    // leads here again.
    int returnCode;
    /// Of an event that has no value of its own, at level 30.
    std::string plainValue;
    float barHeight;

    // GoogleTest finds this by the argument's type, and PrintToStringParamName makes the test's
    // name from it. The text may therefore hold only characters that are allowed in a test name.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.screen; }
};

/// A player of level 30 with 15 coins, for whom the second tile of either screen is open and too dear.
struct TileScreens : testing::TestWithParam<Case>, Harness {
    void SetUp() override {
        startOn(GetParam().screen, 30, 15);
        // The market's tiles under test are behind this tab; the rooms screen has no such node and
        // skips the tap.
        if (find("framesTab")) tap("framesTab");
    }

    [[nodiscard]] static std::string plainEvent(const std::string& label) {
        // In the market plainEvent("0") gives "MARKETSCENE_EVENT 0 30", in the rooms
        // "GAMEROOMS_EVENT 0 0".
        return GetParam().category + " " + label + " " + GetParam().plainValue;
    }
    [[nodiscard]] bool boxIsOpen() const { return shows(CoinsShortBox::kName); }
    [[nodiscard]] ScrollView& list() const { return *find<ScrollView>("scrollView"); }
};

INSTANTIATE_TEST_SUITE_P(Both, TileScreens,
                         testing::Values(Case{"GameRoomsScene", "GAMEROOMS_EVENT", 5, "0", 130},
                                         Case{"MarketScene", "MARKETSCENE_EVENT", 6, "30", 140}),
                         testing::PrintToStringParamName());

TEST_P(TileScreens, TheArrowsScrollByQuartersAndDimAtTheEnds) {
    EXPECT_FALSE(shows("rightArrow"));
    // The arrows are hidden in portrait, so the rest needs landscape.
    rotate();
    const struct {
        const char* arrow;
        float from, to;
        // A tap moves by 25 percent but stops at the ends: 90 goes to 100 and 10 to 0. The arrow
        // that leads no further is dimmed to 75.
        int left, right;
    } taps[] = {{"rightArrow", 0, 25, 255, 255}, {"rightArrow", 90, 100, 255, 75}, {"leftArrow", 10, 0, 75, 255}};
    for (const auto& t : taps) {
        list().jumpToPercent(t.from);
        sounds.clear();
        tap(t.arrow);
        EXPECT_EQ(sounds, std::vector<std::string>{"sounds/click.mp3"});
        // Half a second, slowing down: more than half of the way in the first half of it.
        wait(0.25);
        const float halfway = list().percent();
        EXPECT_GT(std::abs(halfway - t.from), std::abs(t.to - t.from) / 2);
        // The list must still be on its way: from 0 to 25 it has to be past 12.5 and short of
        // 24.5.
        EXPECT_GT(std::abs(t.to - halfway), 0.5);
        wait(0.45);
        EXPECT_NEAR(list().percent(), t.to, 0.01);
        EXPECT_EQ(find("leftArrow")->opacity(), t.left);
        EXPECT_EQ(find("rightArrow")->opacity(), t.right);
    }
}

TEST_P(TileScreens, TheBarsTwoButtonsStandLeftOfTheCornerWithSmallCaptionsUnderThem) {
    for (const bool landscape : {false, true}) {
        if (landscape) rotate();
        const float w = visibleSize().width;
        const float profile = w - (landscape ? 145.8f : 135.8f);
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // The panel sticks out by 20 at the left, the right and the bottom, so 110 or 120 of its
        // height is visible.
        expectFacts(
            *this, "",
            {{.path = "bottomPanel", .at = {-20, -20}, .shown = {w + 40, GetParam().barHeight}, .anchor = {0, 0}},
             {.path = "btnProfile", .at = {profile, 56}, .shown = {60, 60}, .picture = "tablo_icon.png"},
             {.path = "btnSettings", .at = {w - 57.6f, 56}, .shown = {60, 60}, .picture = "settings_icon.png"}});
        const std::pair<const char*, float> captions[] = {{"MM_PROFILE_SMALL", profile - 2},
                                                          {"MM_SETTINGS_SMALL", w - 57.6f}};
        for (const auto& [key, x] : captions) {
            const auto* caption = dynamic_cast<const Label*>(findText(localize(key)));
            ASSERT_TRUE(caption) << key;
            expectNear(caption->position(), {x, 1}, key);
            expectNear(caption->anchor(), {0.5f, 0}, key);
            EXPECT_EQ(caption->fontSize(), 14) << key;
        }
    }
}

TEST_P(TileScreens, TheListBouncesBackFromItsStart) {
    const Vec2 rest = list().content().position();
    drag({20, 700}, {20, 300}, 0.1, true);
    // Without this check a list that had not moved at all would pass the comparison below.
    EXPECT_NE(list().content().position(), rest);
    wait(2);
    EXPECT_EQ(list().content().position(), rest);
}

TEST_P(TileScreens, UnderTheBoxOnlyTheListMoves) {
    tap("tile1");
    ASSERT_TRUE(boxIsOpen());
    EXPECT_EQ(sounds.back(), "sounds/error.mp3");

    // Had a tap on a tile got through the box, the count of COIN_NOT_ENOUGH below would be above
    // 1; had a button worked, the screen would have changed.
    for (const char* covered : {"btnClose", "btnProfile", "btnSettings", "imgProfile", "tile0", "tile1"}) tap(covered);
    drag({20, 500}, {20, 700});
    EXPECT_EQ(screenName(), GetParam().screen);
    EXPECT_EQ(eventCount("COIN_NOT_ENOUGH"), 1);
    EXPECT_GT(list().percent(), 0);

    tap("btnOk");
    EXPECT_FALSE(boxIsOpen());
    EXPECT_EQ(java.lastEvent("MESSAGE_CLICKED"), plainEvent("0"));
    tap("btnSettings");
    EXPECT_TRUE(waitFor("SettingsScene"));
}

TEST_P(TileScreens, BackClosesTheBoxAndThenTheScreen) {
    tap("tile1");
    pressBack();
    EXPECT_FALSE(boxIsOpen());
    EXPECT_EQ(screenName(), GetParam().screen);
    // Back reports an event of its own, apart from the MESSAGE_CLICKED of the OK button.
    EXPECT_EQ(java.lastEvent("MESSAGE_CLICKED_BACKBUTTON"), plainEvent("0"));
    pressBack();
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

TEST_P(TileScreens, TheBoxOffersNoVideoThatCannotBeHad) {
    tap("tile1");
    // The box is already open with its button when the videos run out, so the tap itself has to
    // find that out and close the box.
    setVideos(*this, Videos::none);
    tap("btnWatch");
    // The value is the level, 30, on both screens, even in the rooms where plain events carry 0.
    EXPECT_EQ(java.lastEvent("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD"), GetParam().category + " 0 30");
    EXPECT_FALSE(boxIsOpen() || shows("ShowMessageView") || shows("AdLoadingView"));
    EXPECT_EQ(videosShown(*this), 0);

    tap("tile1");
    EXPECT_FALSE(shows("btnWatch"));
    // Opened again, the box has no watch button, and OK moves to the middle of the 540 wide
    // screen.
    EXPECT_NEAR(screenBounds(*find("btnOk")).middle().x, 270, 0.01);
}

TEST_P(TileScreens, TheBoxAndWhatItOpensFollowTheScreensSize) {
    tap("tile1");
    resize({1600, 1200});
    EXPECT_EQ(find(CoinsShortBox::kName)->size(), visibleSize());
    // The middle is that of the visible width, 960 / 2, and not of the 1600 given to resize.
    EXPECT_NEAR(screenBounds(*find("lblMessage")).middle().x, 480, 0.01);

    tap("btnWatch");
    // This message may come before the loading view and has to be confirmed first.
    if (shows("ShowMessageView")) tap("ShowMessageView/btnOk");
    rotate();
    EXPECT_EQ(find("AdLoadingView")->size(), visibleSize());
}

TEST_P(TileScreens, TheProfileAndTheOptionsComeBackHere) {
    const struct {
        const char *node, *action, *screen, *key;
    } ways[] = {{"imgProfile", "PROFILE_PICTURE_CLICK", "ProfileScene", "profileScreen"},
                {"btnProfile", "PROFILE_BUTTON_CLICK", "ProfileScene", "profileScreen"},
                {"btnSettings", "SETTING_BUTTON_CLICK", "SettingsScene", "settingsScreen"}};
    for (const auto& way : ways) {
        tap(way.node);
        ASSERT_TRUE(waitFor(way.screen));
        EXPECT_EQ(store().getInt(way.key), GetParam().returnCode);
        EXPECT_EQ(java.lastEvent(way.action), plainEvent(way.action));
        // The next round taps a node of this screen again, so the way back has to end here.
        pressBack();
        ASSERT_TRUE(waitFor(GetParam().screen));
    }
    tap("btnClose");
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

}  // namespace
}  // namespace spades::test
