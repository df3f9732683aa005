#include <gtest/gtest.h>

#include "engine/render/picture_cache.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

/// Both screens have the same editor, and the same way back.
struct ProfileScreens : testing::TestWithParam<const char*>, Harness {
    void SetUp() override {
        startAsRegular();
        open(GetParam());
    }

    void enterName(std::string_view name) {
        tap("nameField");
        press(EditKey::end);
        for (int i = 0; i < 12; ++i) press(EditKey::backspace);
        type(name);
    }

    void dragCarousel(float distance) {
        const Vec2 middle = screenBounds(*find("carousel")).middle();
        drag(middle, middle + Vec2{distance, 0});
        settle();
    }
};

INSTANTIATE_TEST_SUITE_P(Both, ProfileScreens, testing::Values("ProfileScene", "SettingsScene"),
                         [](const auto& screen) { return std::string(screen.param); });

TEST_P(ProfileScreens, TheCarouselSnapsToTheNearestAvatarAndStopsAtItsEnds) {
    const std::pair<float, int> drags[] = {{-60, 2}, {-70, 3}, {-210, 5}, {5000, 0}, {-9000, 32}};
    for (const auto& [distance, avatar] : drags) {
        dragCarousel(distance);
        EXPECT_EQ(store().getInt("profile", 2), avatar) << distance;
        EXPECT_NEAR(screenBounds(*find("n" + std::to_string(avatar))).middle().x, 270, 0.1) << distance;
    }
    EXPECT_GE(find("n32")->opacity(), 254);
    EXPECT_EQ(find("n31")->opacity(), 169);
    EXPECT_FALSE(shows("n20"));
}

TEST_P(ProfileScreens, ANameHasTwelveCharactersAndIsStoredHoweverTheEditingEnds) {
    enterName("Çağla Öztürkoğlu");
    press(EditKey::enter);
    EXPECT_EQ(store().getString("name"), "Çağla Öztürk");

    enterName("Away");
    Harness::restart();
    EXPECT_EQ(textOf("lblName"), "Away");

    open(GetParam());
    enterName("Leaving");
    tap("backButton");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    EXPECT_EQ(textOf("lblName"), "Leaving");
}

TEST_P(ProfileScreens, TheNameCanBeReachedAfterATurn) {
    rotate();
    tap("nameField");
    EXPECT_TRUE(engine::stage().input().isEditingText());
}

TEST_P(ProfileScreens, BackReturnsToTheOpener) {
    const bool profile = GetParam() == std::string("ProfileScene");
    const char* key = profile ? "profileScreen" : "settingsScreen";
    const std::pair<int, const char*> openers[] = {
        {1, "MainMenuScene"}, {2, "BetScene"}, {5, "GameRoomsScene"}, {6, "MarketScene"}, {3, "BetScene"}};
    for (const auto& [code, opener] : openers) {
        store().setInt(key, code);
        open(GetParam());
        sounds.clear();
        pressBack();
        EXPECT_TRUE(waitFor(opener)) << code;

        // The profile leaves for the rooms and the shop without a click, and without giving up its sheet.
        const bool quiet = profile && code >= 5;
        EXPECT_EQ(sounds.size(), quiet ? 0 : 1) << code;
        EXPECT_EQ(pictures().isSheetLoaded("profile.plist"), quiet) << code;
    }
}

TEST(Statistics, ShowTheCountersOfTheChosenTab) {
    Harness game;
    for (const auto& [counter, value] : {std::pair{"GamesBEGINNER", 1240},
                                         {"LostsBEGINNER", 6},
                                         {"GamesEXPERT", 1234},
                                         {"NilsADVANCEDB", 5},
                                         {"NilsWinADVANCEDB", 3}}) {
        store().setInt(std::string("playerYNumberOf") + counter, value);
    }
    game.startAsRegular();
    game.open("ProfileScene");
    EXPECT_EQ(game.textOf("cell00"), "1,234");
    EXPECT_EQ(game.textOf("cell01"), "6");
    EXPECT_EQ(game.textOf("cell30"), "1234");

    game.tap("singleTab");
    EXPECT_EQ(game.textOf("cell00"), "0");
    EXPECT_EQ(game.textOf("cell22"), "3\n-\n5");
    game.rotate();
    EXPECT_EQ(game.textOf("cell22"), "3 / 5");
}

}  // namespace
}  // namespace spades::test
