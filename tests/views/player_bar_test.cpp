/*
 * Starts a whole game on a screen and reads the player's strip back from its nodes. Experience,
 * avatar and frame are written to the store before startOn, so that the screen is built from them;
 * level and coins go in through startOn itself. Places and sizes are compared in portrait and
 * landscape. The last test builds the layer directly from a style and follows its parts from the
 * style's own starting point.
 */
#include <gtest/gtest.h>

#include "services/core/experience.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/node_facts.h"
#include "views/player_info_layer.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(PlayerBar, TheExperienceFillsItsTrackInWholePointsAndNeverOverruns) {
    constexpr int kLevel = 100;
    const int goal = Experience().nextLevelExperience(kLevel);
    // The track is 155 wide and the fill is cut to a whole point: half the goal gives 77.5 and so
    // 77, one short of the goal stays just under 155 and so 154. Twice the goal is held at 155.
    for (const auto& [experience, width] : {std::pair{0, 0}, {goal / 2, 77}, {goal - 1, 154}, {2 * goal, 155}}) {
        Harness game;
        store().setInt("playerXExperince", experience);
        game.startOn("GameRoomsScene", kLevel);

        const Rect fill = Harness::screenBounds(*game.find("experienceValue"));
        EXPECT_NEAR(fill.left(), Harness::screenBounds(*game.find("experienceBack")).left(), 0.01);
        EXPECT_NEAR(fill.size.width, width, 0.01) << experience;
    }
}

TEST(PlayerBar, ShrinksTheBalanceOnlyWhenItIsLongerThanNineCharacters) {
    // The separators count: 9,999,999 has nine characters and 12,345,678 has ten. Both amounts lie
    // below 2^24 = 16,777,216, so a float holds them exactly and the texts can be compared digit
    // by digit.
    const struct {
        float coins;
        const char* text;
        bool shrunk;
    } cases[] = {{9'999'999, "9,999,999", false}, {12'345'678, "12,345,678", true}};
    for (const auto& [coins, text, shrunk] : cases) {
        Harness game;
        game.startOn("GameRoomsScene", 3, coins);
        const auto* balance = game.find<Label>("lblCoin");
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->text(), text);
        if (shrunk) {
            EXPECT_LT(balance->fontSize(), 26) << text;
        } else {
            EXPECT_EQ(balance->fontSize(), 26) << text;
        }
    }
}

TEST(PlayerBar, ItShowsWhatIsStoredAndMendsAnAvatarThatDoesNotExist) {
    Harness game;
    // Index 33 has no picture, so the store is expected to end up with 2. The file is 3.jpg
    // because its number is one above the index.
    store().setInt("profile", 33);
    game.startOn("GameRoomsScene", 12, 1'234'567);

    EXPECT_EQ(game.textOf("lblExp"), "12");
    EXPECT_EQ(game.textOf("lblCoin"), "1,234,567");
    EXPECT_TRUE(game.findPicture("3.jpg"));
    EXPECT_EQ(store().getInt("profile"), 2);
}

TEST(PlayerBar, ShowsTheLevelSmallerFromLevel100) {
    for (const auto& [level, size] : {std::pair{1, 22}, {99, 22}, {100, 18}, {101, 18}, {1000, 18}}) {
        Harness game;
        game.startOn("GameRoomsScene", level);
        const auto* number = game.find<Label>("lblExp");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), std::to_string(level));
        EXPECT_EQ(number->fontSize(), size) << level;
    }
}

TEST(PlayerBar, LinesUpBehindTheAvatarInTheCorner) {
    Harness game;
    store().setInt("frame", 3);
    game.startOn("GameRoomsScene", 7);
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) game.rotate();
        // The avatar's middle is 48 in from both edges, 5 less in portrait; the badge 45 to its right, and the
        // rest from the badge.
        const float avatar = landscape ? 48 : 43;
        // The badge keeps 48 + 45 = 93 in both orientations, since portrait moves the avatar
        // alone.
        const float badge = 93;
        expectFacts(
            game, "",
            {{.path = "imgProfileBackground", .at = {avatar, 48}, .shown = {90, 90}, .z = 0, .picture = "frame_3.png"},
             {.path = "imgProfile", .at = {avatar, 48 + 1.9148936f}, .shown = {76, 76}, .z = 0},
             {.path = "imgLevel", .at = {badge, 48}, .shown = {70, 70}, .z = 2, .picture = "level_icon.png"},
             {.path = "lblExp", .at = {badge - 4, 50}, .color = kWhite, .z = 3, .text = "7"},
             {.path = "imgProfileBar",
              .at = {badge - 10, 48},
              .shown = {190, 46.5f},
              .anchor = {0, 0.5f},
              .z = 0,
              .picture = "profile_bet.png"},
             {.path = "lblCoin",
              .at = {badge + 87.5f, 51},
              .color = {240, 89, 48},
              .z = 3,
              .fontSize = 26,
              .text = "200"},
             {.path = "imgCoin",
              .at = {badge + 172, 49.5f},
              .shown = {27, 27},
              .anchor = {1, 0.5f},
              .z = 3,
              .picture = "gold.png"},
             {.path = "lblName",
              .at = {badge + 87.5f, 71.25f},
              .anchor = {0.5f, 0},
              .color = {250, 242, 220},
              .z = 0,
              .fontSize = 16},
             {.path = "experienceBack",
              .at = {badge + 10, 19.75f},
              .shown = {155, 5},
              .anchor = {0, 0.5f},
              .picture = "xp_progress_bg.png"},
             {.path = "experienceValue",
              .at = {badge + 10, 19.75f},
              .anchor = {0, 0.5f},
              .picture = "xp_progress_green.png"}});
    }
    // A frame chosen in the shop.
    settings().frame.set(5);
    // The picture is swapped on the screen that is already open, and its shown size stays 90 by
    // 90.
    PlayerInfoLayer::setProfileImageFrame(game.screen());
    expectFacts(game, "", {{.path = "imgProfileBackground", .shown = {90, 90}, .picture = "frame_5.png"}});
}

TEST(PlayerBar, WithoutItsAvatarStartsAtTheBadge) {
    Harness game;
    game.startOn("ProfileScene", 7);
    const PlayerInfoLayer::Style style{.at = {100, 200}, .avatarVisible = false, .nameVisible = false};
    PlayerInfoLayer::createPlayerLayer(game.screen(), style);
    const Vec2 end = PlayerInfoLayer::resize(game.screen(), style, false);
    // Hidden parts still exist as nodes, which is why the result of find can be dereferenced here.
    EXPECT_FALSE(game.find("imgProfile")->isVisible());
    EXPECT_FALSE(game.find("imgProfileBackground")->isVisible());
    EXPECT_FALSE(game.find("lblName")->isVisible());
    // The badge takes the style's point, and the offsets of the corner layout hold from there: the
    // bar at 100 - 10 = 90, the coin at 100 + 172 = 272, the track at 200 - 28.25 = 171.75.
    expectFacts(game, "",
                {{.path = "imgLevel", .at = {100, 200}},
                 {.path = "imgProfileBar", .at = {90, 200}},
                 {.path = "imgCoin", .at = {272, 201.5f}},
                 {.path = "experienceBack", .at = {110, 171.75f}}});
    EXPECT_EQ(end, (Vec2{280, 200}));
}

}  // namespace
}  // namespace spades::test
