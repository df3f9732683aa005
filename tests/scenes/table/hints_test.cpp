/*
 * Plays seated games under different hint settings and checks when a hint appears, what it marks
 * and which events it reports. Each test builds its own game, brings it to a prompt, then taps or
 * lets time pass and reads the nodes and event counts. Waits add up within a test, so changing one
 * moves every later check in it.
 */
#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

TEST(Hints, TheButtonsMarkWhatTheModelSuggests) {
    Seated game({{"hintmode", 2}, {"showhint", 0}});
    ASSERT_TRUE(game.player.playUntil(Prompt::bid));
    // Long enough for a timed hint to come if this mode had one; the count of automatic events at
    // the end must still be 0.
    game.wait(20);
    game.tap("bidHintButton");
    const int bid = Spades::BidForPlayers(game.match())[kHumanSeat];
    EXPECT_EQ(game.find("bidPanel/imghint")->position(), game.find("bidNumbersbtn" + std::to_string(bid))->position());
    game.wait(1.1);
    EXPECT_FALSE(game.find("imghint"));

    for (int turn = 0; turn < kTricksPerHand; ++turn) {
        ASSERT_TRUE(game.player.playUntil(Prompt::card));
        game.settle();
        game.tap("hintButton");
        const auto hand = game.player.hand();
        const engine::Node* glow = game.find("imghint");
        // The glow is matched to its card by exactly equal position, so the cards must have
        // settled before the hint is asked for.
        const auto marked = std::ranges::find(hand, glow->position(), &CardNode::position);
        ASSERT_NE(marked, hand.end());
        const float side = (*marked)->scale().x;
        // The margin of 15 is added after scaling, so it stays 15 however small the card is drawn.
        EXPECT_NEAR(glow->scaledSize().width, (*marked)->size().width * side + 15, 0.01);
        EXPECT_NEAR(glow->scaledSize().height, (*marked)->size().height * side + 15, 0.01);
        EXPECT_FLOAT_EQ(glow->rotation(), (*marked)->rotation());
        EXPECT_TRUE(game.match().isLegal((*marked)->card(), kHumanSeat));
        game.player.play(**marked);
        EXPECT_FALSE(game.find("imghint") || game.shows("hintButton"));
    }
    EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_BUTTON"), kTricksPerHand);
    EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO") + game.eventCount("BID_HINT_SHOWN_AUTO"), 0);
}

TEST(Hints, ComeByThemselvesOnceAfterASpellWithoutTouches) {
    Seated game({{"hintmode", 1}});
    for (const auto& [prompt, event] :
         {std::pair{Prompt::bid, "BID_HINT_SHOWN_AUTO"}, std::pair{Prompt::card, "CARD_HINT_SHOWN_AUTO"}}) {
        ASSERT_TRUE(game.player.playUntil(prompt));
        EXPECT_FALSE(game.find("hintButton") || game.find("bidHintButton"));
        game.wait(4);
        game.tap(engine::Vec2{30, 520});
        // Eleven seconds have passed since the prompt but only 7 since the touch; 1.2 more make
        // 8.2, and the hint is there.
        game.wait(7);
        EXPECT_EQ(game.eventCount(event), 0) << "the touch has started the wait over";
        game.wait(1.2);
        EXPECT_TRUE(game.shows("imghint"));
        game.wait(30);
        EXPECT_EQ(game.eventCount(event), 1);
    }
}

TEST(Hints, AHintAlreadyGivenInATurnIsNotRepeatedByTheTimer) {
    Seated game({{"hintmode", 3}});
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.settle();
    game.tap("hintButton");
    // Closing a layer arms the timer again.
    game.tap("settingsButton");
    game.tap("btnbackToGame");
    game.wait(20);
    EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_BUTTON"), 1);
    EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO"), 0);
}

TEST(Hints, ComeSoonerForABeginner) {
    for (const bool beginner : {true, false}) {
        Seated::Options stored{{"hintmode", 1}, {"first_game", 1}};
        // A stored count of wins, even 0, is enough to make the player no beginner, though
        // first_game is 1 in both runs.
        if (!beginner) stored.emplace_back("NumberOfGamesWon", 0);
        Seated game(stored);
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        game.wait(4.2);
        EXPECT_EQ(game.shows("imghint"), beginner);
        EXPECT_EQ(settings().isFirstGame, beginner);
    }
}

TEST(Hints, RestUnderALayerAndLeaveHiddenCardsAlone) {
    Seated game({{"hintmode", 3}});
    for (const Prompt prompt : {Prompt::blindNilOffer, Prompt::card}) {
        ASSERT_TRUE(game.player.playUntil(prompt));
        game.tap("scoreButton");
        game.wait(20);
        EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO"), 0);
        game.tap("btnContinue");
        game.wait(7);
        // The offer of a blind nil brings no card hint even after the layer closes; the card
        // prompt brings exactly one.
        EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO"), prompt == Prompt::card ? 1 : 0);
    }
}

}  // namespace
}  // namespace spades::test
