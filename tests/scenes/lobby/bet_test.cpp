#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "services/core/settings.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

struct BetScreen : testing::Test, Harness {
    void enter(int room, float coins) {
        keys::selectedroom.set(room);
        startOn("BetScene", 5, coins);
        settle();
    }
    void slideTo(float fraction) {
        const Rect bar = screenBounds(*find("bidSlider"));
        drag(bar.middle(), {bar.left() + fraction * bar.size.width, bar.middle().y});
    }
    [[nodiscard]] bool isChosen(const std::string& target) const {
        return find<Button>("btnTarget" + target)->pictureName() == frame("room_score_button2.png");
    }
};

TEST_F(BetScreen, TakesTheStakeThatItShows) {
    keys::isSingleMode.set(1);
    enter(0, 47.5f);
    EXPECT_EQ(textOf("lblLevel"), "TABLE 1");
    EXPECT_EQ(textOf("lblStake"), "10");
    EXPECT_EQ(settings().bid.get(), 10);

    slideTo(1.05f);
    EXPECT_EQ(textOf("lblStake"), "47");
    slideTo(0.67f);
    EXPECT_EQ(textOf("lblStake"), "34");
    EXPECT_EQ(sounds.back(), "sounds/gold.mp3");

    rotate();
    EXPECT_NEAR(screenBounds(*find("bidSlider")).size.width, 432, 0.01);
    tap("btnPlay");
    ASSERT_TRUE(waitFor("GameSceneTavrin"));
    EXPECT_EQ(settings().bid.get(), 34);
    EXPECT_EQ(settings().coin.get(), 13.5f);
    EXPECT_EQ(java.lastEvent("START_GAME_FROM_TABLE"), "BETSCENE_EVENT SINGLE 5");
}

TEST_F(BetScreen, WithLessThanOneStepToChooseTheStakeIsTheSmallest) {
    enter(0, 19);
    EXPECT_FALSE(shows("bidSlider"));
    slideTo(1);
    tap("btnPlay");
    ASSERT_TRUE(waitFor("GameSceneTavrin"));
    EXPECT_EQ(settings().coin.get(), 9);
}

TEST_F(BetScreen, PlayIsDimAndDeadWhenTheCoinsFallShort) {
    enter(4, 99.9f);
    EXPECT_EQ(find("btnPlay")->opacity(), 100);
    tap("btnPlay");
    settle();
    EXPECT_EQ(screenName(), "BetScene");
    EXPECT_EQ(settings().coin.get(), 99.9f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(BetScreen, StoresAndExplainsTheTarget) {
    store().setInt("losing_score", 275);
    enter(0, 200);
    EXPECT_EQ(textOf("lblTarget"), "Game ends when a team gets 275 points");
    EXPECT_FALSE(findPicture("room_score_button2.png"));

    tap("btnTarget500");
    tap("btnTarget350");
    EXPECT_EQ(store().getInt("losing_score"), 350);
    EXPECT_EQ(textOf("lblTarget"), "Game ends when a team gets 350 points");
    EXPECT_TRUE(isChosen("350") && !isChosen("500"));
    EXPECT_EQ(sounds.back(), "sounds/pass.mp3");
}

TEST_F(BetScreen, TheHiddenModeSelectorTakesNoTouch) {
    enter(0, 200);
    for (int orientation = 0; orientation < 2; ++orientation, rotate()) {
        tap("modeSelector/single.png");
        EXPECT_EQ(keys::isSingleMode.get(), 0);
    }
}

TEST_F(BetScreen, GoesBackWhereItCameFromAlsoAfterADetour) {
    enter(0, 200);
    for (const auto& [fromPlayNow, home] : {std::pair{1, "MainMenuScene"}, std::pair{0, "GameRoomsScene"}}) {
        keys::betScreen.set(fromPlayNow);
        open("BetScene");
        for (const auto& [button, detour] :
             {std::pair{"btnProfile", "ProfileScene"}, std::pair{"btnSettings", "SettingsScene"}}) {
            tap(button);
            ASSERT_TRUE(waitFor(detour));
            pressBack();
            ASSERT_TRUE(waitFor("BetScene"));
        }
        tap("btnBack");
        EXPECT_TRUE(waitFor(home));
    }
    EXPECT_EQ(settings().coin.get(), 200);
}

TEST_F(BetScreen, NothingOfASectionShowsBeforeItSlidesIn) {
    enter(0, 200);
    for (int orientation = 0; orientation < 2; ++orientation, rotate()) {
        navigator().openBet();
        step();
        for (const char* section : {"betLayer", "scoreLayer"}) {
            for (const Node* part : find(section)->children()) {
                EXPECT_GE(screenBounds(*part).left(), visibleSize().width - 0.01f) << section << " " << part->name();
            }
        }
    }
}

TEST_F(BetScreen, ThePanelLiesBeneathItsButtons) {
    enter(0, 200);
    const std::vector<Node*> drawn = allNodes();
    const auto turnOf = [&](const char* name) { return std::ranges::find(drawn, find(name)) - drawn.begin(); };
    EXPECT_LT(turnOf("bottomPanel"), std::min(turnOf("btnProfile"), turnOf("btnSettings")));
}

}  // namespace
}  // namespace spades::test
