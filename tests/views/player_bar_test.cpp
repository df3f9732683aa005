#include <gtest/gtest.h>

#include "services/core/experience.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(PlayerBar, TheExperienceFillsItsTrackInWholePointsAndNeverOverruns) {
    constexpr int kLevel = 100;
    const int goal = Experience().nextLevelExperience(kLevel);
    for (const auto& [experience, width] : {std::pair{0, 0}, {goal / 2, 77}, {goal - 1, 154}, {2 * goal, 155}}) {
        Harness game;
        store().setInt("playerXExperince", experience);
        game.startOn("GameRoomsScene", kLevel);

        const Rect fill = Harness::screenBounds(*game.find("experienceValue"));
        EXPECT_NEAR(fill.left(), Harness::screenBounds(*game.find("experienceBack")).left(), 0.01);
        EXPECT_NEAR(fill.size.width, width, 0.01) << experience;
    }
}

TEST(PlayerBar, ItShowsWhatIsStoredAndMendsAnAvatarThatDoesNotExist) {
    Harness game;
    store().setInt("profile", 33);
    game.startOn("GameRoomsScene", 12, 1'234'567);

    EXPECT_EQ(game.textOf("lblExp"), "12");
    EXPECT_EQ(game.textOf("lblCoin"), "1,234,567");
    EXPECT_TRUE(game.findPicture("3.jpg"));
    EXPECT_EQ(store().getInt("profile"), 2);
}

}  // namespace
}  // namespace spades::test
