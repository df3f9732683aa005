/*
 * Changes the name, the picture and four options by touch, then checks that the table, the bids
 * and the profile's counts follow them. The hands are counted at the bid prompt and compared with
 * the bids at the first card prompt, after which the match is played to its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/core/settings.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

TEST(OptionsInPlay, AMatchFollowsTheOptionsAndTheProfileAndIsCounted) {
    Harness game;
    game.startAsRegular();
    game.open("SettingsScene");
    game.tap("nameField");
    for (int i = 0; i < 3; ++i) game.press(engine::EditKey::backspace);
    game.type("Çağla Öztürk");
    game.press(engine::EditKey::enter);
    const engine::Vec2 carousel = Harness::screenBounds(*game.find("carousel")).middle();
    game.drag(carousel, carousel - engine::Vec2{135, 0});
    for (const char* control : {"BT_DOUBLE_SINGLE", "OPT_BIDDING_MODE2", "trumpButton", "variant1"}) {
        game.scrollTo(control);
        game.tap(control);
    }

    game.open("GameSceneTavrin");
    TablePlayer player(game);
    ASSERT_TRUE(player.playUntil(TablePlayer::Prompt::bid));
    EXPECT_TRUE(game.findText("Çağla Öztürk"));
    EXPECT_TRUE(game.findPicture("4.jpg"));

    const Game& match = *player.table()->match();
    EXPECT_TRUE(match.solo);
    std::array<int, kSeats> spadesHeld{};
    int jokers = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Cards& hand = match.players[seat]->hand;
        // Counted while the hands are still whole, because a spade already played would no longer
        // be in the hand.
        spadesHeld[seat] = countOfSuit(hand, kSpades);
        jokers += std::count_if(hand.begin(), hand.end(),
                                [](const Card* card) { return card->valueOnScreen >= kSmallJoker; });
    }
    EXPECT_EQ(jokers, 2);
    ASSERT_TRUE(player.playUntil(TablePlayer::Prompt::card));
    for (int seat = 0; seat < kSeats; ++seat) {
        // A seat with four spades may bid 4 or nil and nothing between.
        EXPECT_TRUE(match.handBids[seat] == spadesHeld[seat] || match.handBids[seat] == kNil) << "seat " << seat;
    }

    // With fifteen trumps to bid, a match of whiz may never end.
    settings().settingBiddingMode(Settings::enumSettingBiddingMode::standard);
    ASSERT_TRUE(player.playMatch());
    const bool won = game.screenName() == "WinScene";
    game.open("ProfileScene");
    // The first cell counts matches won and the second matches lost, so the single match must
    // appear in exactly one of them.
    EXPECT_EQ(game.textOf("cell00"), won ? "1" : "0");
    EXPECT_EQ(game.textOf("cell01"), won ? "0" : "1");
    game.tap("partnershipTab");
    // These are strings, so the sum joins them: "00" means that each cell reads 0 and that the
    // solo match was not counted under partnership.
    EXPECT_EQ(game.textOf("cell00") + game.textOf("cell01"), "00");
}

}  // namespace
}  // namespace spades::test
