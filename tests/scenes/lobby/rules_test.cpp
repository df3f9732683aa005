#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(RulesScreen, TheWholeTextCanBeReadAtAnySize) {
    Harness game({.frameSize = {1600, 1200}});
    game.startOn("RulesScene");
    ScrollView& list = *game.find<ScrollView>("scrollView");
    const auto text = [&game] { return Harness::screenBounds(*game.find("rulesLabel")); };

    for (const Size size : {Size{1600, 1200}, kPortrait, kLandscape, Size{720, 960}, Size{2340, 1080}}) {
        SCOPED_TRACE(size.width);
        game.resize(size);
        EXPECT_NEAR(text().top(), visibleSize().height - 118, 0.01);
        EXPECT_NEAR(text().middle().x, visibleSize().width / 2, 0.01);
        list.jumpToPercent(100);
        EXPECT_GE(text().bottom(), 0);
        EXPECT_LT(text().bottom(), visibleSize().height / 2);
    }
}

TEST(RulesScreen, OnlyTheCloseButtonAndTheBackKeyLeaveIt) {
    Harness game;
    game.startOn("RulesScene");
    game.tap(Vec2{100, 920});
    game.tap("scrollView");
    ASSERT_EQ(game.screenName(), "RulesScene");
    game.tap("btnClose");
    EXPECT_TRUE(game.waitFor("MainMenuScene"));

    game.open("RulesScene");
    game.pressBack();
    EXPECT_TRUE(game.waitFor("MainMenuScene"));
}

}  // namespace
}  // namespace spades::test
