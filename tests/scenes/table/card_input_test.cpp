/*
 * Exercises how touches on the human's cards become plays. AtTurn brings a seated game to a turn
 * with playable and grey cards and remembers where the first one lay, so a case can touch, drag,
 * cancel or rotate and then ask whether that card was played or went home. Some cases go through
 * the fixture's taps and drags; others feed the input directly, to control distances and the time
 * between touches. In throw mode 1 a single tap plays a card, in mode 2 the first tap only raises
 * it. The last case works on a HandFan alone and checks its forecast of positions.
 */
#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

using engine::Vec2;

/// At a turn with at least two cards that may be played and one that may not.
class AtTurn : public Seated {
public:
    // Throws because a constructor returns nothing and so cannot use the fatal ASSERT macros; the
    // exception still fails the test. The members below rely on the search having succeeded: first
    // and second differ only if two cards are playable, and a grey card must exist to be found by
    // its colour.
    explicit AtTurn(int throwMode) : Seated({{"throw", throwMode}}) {
        if (!playUntilSomeAreGrey()) throw std::runtime_error("no such turn");
        held = cardsHeld();
        first = player.playable().front();
        second = player.playable().back();
        const std::vector<CardNode*> cards = player.hand();
        grey = *std::ranges::find(cards, engine::Color{169, 169, 169}, &CardNode::color);
        home = first->position();
    }

    // Settling afterwards finishes the movement and also lets the bounce interval run out, so a
    // following touch counts as a new one.
    void touch(const CardNode* card) {
        tap(player.exposedPoint(*card));
        settle();
    }

    // An unchanged count alone would miss a card left hanging in mid-air, so the position and the
    // drawing order are checked too.
    void expectFirstAtHome() {
        EXPECT_EQ(cardsHeld(), held);
        EXPECT_EQ(first->position(), home);
        EXPECT_LT(first->z(), 32);
    }

    // Counted once at the start of the turn; a played card shows as held - 1.
    int held;
    // The card pointers are borrowed from the scene. The cases go on using them after a play and
    // after a rotation.
    CardNode* first;
    CardNode* second;
    CardNode* grey;
    // Valid for the layout it was read in; a case that rotates the screen must read it again
    // before calling expectFirstAtHome.
    Vec2 home;
};

TEST(CardInput, AGreyCardCannotBePickedUpAndABounceIsIgnored) {
    AtTurn game(1);
    const Vec2 greyHome = game.grey->position();
    game.drag(game.player.exposedPoint(*game.grey), {270, 700});
    EXPECT_EQ(game.grey->position(), greyHome);

    // This tap is not followed by a settle, so the touch after it comes too soon and is dropped.
    // That touch does settle, which is why the next one plays the card.
    game.tap(game.player.exposedPoint(*game.grey));
    game.touch(game.first);
    game.expectFirstAtHome();
    game.touch(game.first);
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
}

// While a card is raised, the other playable ones are dimmed to 180 and the grey ones to 110.
// Choosing another card lowers the first, and only a second tap on the raised card plays it.
TEST(CardInput, ADoubleTapRaisesOneCardAtATimeAndThenPlaysIt) {
    AtTurn game(2);
    const Vec2 secondHome = game.second->position();
    game.touch(game.first);
    EXPECT_EQ(game.first->position(), game.home + Vec2(0, 20));
    EXPECT_EQ(game.second->color(), (engine::Color{180, 180, 180}));
    EXPECT_EQ(game.grey->color(), (engine::Color{110, 110, 110}));

    game.touch(game.second);
    game.expectFirstAtHome();
    EXPECT_EQ(game.second->position(), secondHome + Vec2(0, 20));
    EXPECT_EQ(game.second->color(), engine::kWhite);

    game.touch(game.second);
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
    EXPECT_EQ(game.second->name(), "trickCard");
    // Once the card is played, the marking of forbidden cards is gone from the hand too.
    EXPECT_EQ(game.grey->color(), engine::kWhite);
}

TEST(CardInput, ADragPlaysOnlyAboveTheHumansBox) {
    for (const int throwMode : {1, 2}) {
        AtTurn game(throwMode);
        const Vec2 grip = game.player.exposedPoint(*game.first);
        // Ninety points up is a real drag but ends short of the box's top, so the card must return
        // in both modes without leaving a selection that dims the others.
        game.drag(grip, grip + Vec2{0, 90});
        game.settle();
        game.expectFirstAtHome();
        EXPECT_EQ(game.second->color(), engine::kWhite);

        game.drag(grip, {270, 700});
        EXPECT_EQ(game.cardsHeld(), game.held - 1);
    }
}

// The box's top stands at 0.375 H + 170 = 530; a dragged card plays once its own top, half its 264 above its middle,
// reaches it.
TEST(CardInput, ADragCountsFromFivePointsAndPlaysFromTheTopOfTheBox) {
    AtTurn game(1);
    engine::Input& input = engine::stage().input();
    const Vec2 grip = game.player.exposedPoint(*game.first);
    // Sends the threshold step and the real movement as separate events. The card travels by the
    // second part alone, so the caller can state exactly where its middle should end. Passing
    // false for lift leaves the finger down to let the card be examined in mid-drag.
    const auto dragBy = [&](Vec2 start, Vec2 step, bool lift = true) {
        input.touchBegan(start);
        game.step();
        // The first step of five points or more only tells a drag from a tap.
        input.touchMoved(start + Vec2{0, 5});
        game.step();
        input.touchMoved(start + Vec2{0, 5} + step);
        game.step();
        if (lift) input.touchEnded(start + Vec2{0, 5} + step);
        game.step();
    };

    // Just short of the box's top, and then level with it.
    dragBy(grip, {0, 520 - 132 - game.home.y});
    game.settle();
    game.expectFirstAtHome();
    // The middle goes to 530 - 132 = 398, which puts the top edge exactly on the line, and level
    // is enough to play. The earlier drag stopped 10 points lower.
    dragBy(grip, {60, 530 - 132 - game.home.y}, false);
    // The lean grows with the distance from the middle of the screen, reaching 15 degrees at 270
    // points. A card at x = 330 would lean by 60 * 15 / 270, about 3.33 degrees.
    EXPECT_NEAR(game.first->rotation(), 360 + (game.home.x + 60 - 270) * 15 / 270, 0.01) << "it leans as it goes";
    // The finger is reported lifted at the starting point, yet the card is played, so the place
    // reached by the last move decides.
    input.touchEnded(grip);
    game.settle();
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
}

TEST(CardInput, AFingerThatMovesLessThanFivePointsTaps) {
    AtTurn game(1);
    engine::Input& input = engine::stage().input();
    const Vec2 grip = game.player.exposedPoint(*game.first);
    // Six points is a drag, which ends far below the box: the card goes back.
    input.touchBegan(grip);
    input.touchMoved(grip + Vec2{0, 6});
    input.touchEnded(grip + Vec2{0, 6});
    game.settle();
    game.expectFirstAtHome();
    // Four points is still a tap.
    input.touchBegan(grip);
    input.touchMoved(grip + Vec2{0, 4});
    input.touchEnded(grip + Vec2{0, 4});
    game.settle();
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
}

// The grey card takes the first touch because it starts the interval without changing the hand. A
// touch after a wait of 0.25 seconds is dropped and one after 0.31 is accepted.
TEST(CardInput, ASecondTouchWithinAThirdOfASecondIsABounce) {
    AtTurn game(1);
    engine::Input& input = engine::stage().input();
    input.touchBegan(game.player.exposedPoint(*game.grey));
    input.touchEnded(game.player.exposedPoint(*game.grey));
    game.step(0.25);
    input.touchBegan(game.player.exposedPoint(*game.first));
    input.touchEnded(game.player.exposedPoint(*game.first));
    game.settle();
    game.expectFirstAtHome();
    input.touchBegan(game.player.exposedPoint(*game.grey));
    input.touchEnded(game.player.exposedPoint(*game.grey));
    game.step(0.31);
    input.touchBegan(game.player.exposedPoint(*game.first));
    input.touchEnded(game.player.exposedPoint(*game.first));
    game.settle();
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
}

// The card is cancelled at a height where lifting the finger would have played it. The touch that
// follows shows that no drag is left pending.
TEST(CardInput, ACancelledTouchReturnsTheCard) {
    AtTurn game(1);
    engine::Input& input = engine::stage().input();
    input.touchBegan(game.player.exposedPoint(*game.first));
    input.touchMoved({270, 400});
    input.touchMoved({270, 800});
    input.touchCancelled();
    game.settle();
    game.expectFirstAtHome();

    game.touch(game.first);
    EXPECT_EQ(game.cardsHeld(), game.held - 1);
}

TEST(CardInput, ANewLayoutDropsTheDragAndTheSelection) {
    AtTurn game(2);
    engine::Input& input = engine::stage().input();
    input.touchBegan(game.player.exposedPoint(*game.first));
    input.touchMoved({270, 400});
    game.rotate();
    // The rotation lays the hand out anew, so the old home would no longer match. The moves after
    // it belong to a drag that has been dropped and must have no effect.
    game.home = game.first->position();
    input.touchMoved({480, 500});
    input.touchEnded({480, 500});
    game.settle();
    game.expectFirstAtHome();

    // Without the rotation the second of these touches would play the raised card.
    game.touch(game.first);
    game.rotate();
    game.touch(game.first);
    EXPECT_EQ(game.cardsHeld(), game.held) << "that was a first tap again";
}

TEST(CardInput, NoCardIsTakenOutOfTurnOrFromTheTable) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil(Prompt::bid));
    // Tried once while the bid is awaited and again right after it is given, before the human's
    // turn to play; the hand must stay at thirteen both times.
    game.player.play(*game.player.hand().front());
    game.player.act();
    game.player.play(*game.player.hand().front());
    EXPECT_EQ(game.cardsHeld(), 13);

    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.player.act();
    // The card on the table has to be at rest before its position is noted, or its own flight
    // would look like a successful drag.
    game.wait(0.5);
    const CardNode* played = game.player.trick().front();
    const Vec2 spot = played->position();
    game.drag(spot, {100, 300});
    EXPECT_EQ(played->position(), spot);
    EXPECT_EQ(game.cardsHeld(), 12);
}

TEST(HandFan, TellsWhereACardWouldGoAndCanLeaveOneWhereItIs) {
    Seated game;
    TableContext table(game.table());
    table.spadesDriver.playTheGame(nullptr, false);
    // No touches are sent to this fan, so an empty listener for each card is enough.
    HandFan fan(table, [](CardNode&) { return engine::TouchListener{}; });
    fan.printDeck(true);
    const std::vector<CardNode*> cards = fan.nodes();
    const Vec2 playedHome = cards[2]->position();
    const Vec2 keptHome = cards[0]->position();

    fan.release(*cards[2]);
    // The forecast is taken after the card is released but before the others move. It must differ
    // from the present position, otherwise the later match would prove nothing.
    const Vec2 foretold = fan.spotAfterPlay(cards[6]->card()).value().position;
    EXPECT_NE(cards[6]->position(), foretold);
    fan.arrangePositionsAfterPlay(true, &cards[0]->card());
    EXPECT_EQ(cards[6]->position(), foretold);
    EXPECT_EQ(cards[0]->position(), keptHome);
    // A released card still reports the place it left, while a card from another player's hand
    // yields no spot.
    EXPECT_EQ(fan.spotAfterPlay(cards[2]->card()).value().position, playedHome);
    EXPECT_FALSE(fan.spotAfterPlay(*table.player(kLeftSeat).hand.front()));
}

}  // namespace
}  // namespace spades::test
