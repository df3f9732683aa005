/*
 * Plays Spades through simulated touches and checks what the player would see and hear: labels,
 * node positions, sounds, reported events and the final scene. A parameterised test drives whole
 * matches hand by hand, comparing the score table and the corner totals with the match's own
 * numbers. The remaining tests each build a new table, often in both orientations, and run it up
 * to one moment. Many pass a predicate to playUntil that does more than say when to stop: it also
 * counts frames, samples positions, turns the screen or taps buttons on the way. The order of
 * calls matters, because a tap or a step moves the game on and what was on screen may be gone.
 */
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "scenes/table/table_fixture.h"
#include "services/core/localization.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using Gesture = TablePlayer::Gesture;

// One row of the match suite. The name ends up in the test's own name, so GoogleTest needs it to
// be unique and made of letters, digits or underscores.
struct MatchCase {
    const char* name;
    // Settings in place before the table opens. The test appends losing_score to them, so a row
    // should leave that key out.
    Seated::Options stored;
    engine::Size frameSize;
    TablePlayer::Style style;
};

// clang-format off
const MatchCase kMatches[] = {
    {"PartnersByTap",       {{"face", 1}},                                            kPortrait,    {}},
    {"PartnersByDoubleTap", {{"throw", 2}, {"trumps", 3}, {"game_speed", 3}},         kLandscape,   {}},
    {"SoloByDrag",          {{"isSingleMode", 1}, {"face", 2}, {"game_speed", 7}},    kPortrait,    {.gesture = Gesture::drag}},
    {"MirrorByDrag",        {{"biddingmode", 1}, {"throw", 2}},                       kLandscape,   {.gesture = Gesture::drag}},
    {"SoloWhiz",            {{"isSingleMode", 1}, {"biddingmode", 2}, {"trumps", 5}}, kLandscape,   {}},
    {"Nil",                 {{"game_speed", 4}, {"bagsPenalty", 0}, {"face", 3}},     {1080, 2340}, {.bid = kNil}},
    {"BlindNil",            {{"game_speed", 5}, {"showanimations", 0}, {"face", 4}},  {1600, 1200}, {.bid = kBlindNil}},
};
// clang-format on

class WholeMatch : public testing::TestWithParam<MatchCase> {};

// Expects the score table to be on screen for the hand just scored, so it has to run before the
// player moves on. A cell's name joins a column, "7-" and the hand: after hand 3 the first
// partnership's total is in "l1team7-3", and the first solo total in "l47-3".
void expectTotalsOnScoreTable(const Seated& game) {
    const std::vector<int> totals = game.match().totals();
    // The solo columns do not follow the order of the totals: the first total belongs to l4 and
    // the last to l1. The list needs an entry for each total, as the loop indexes it unchecked.
    const std::vector<const char*> cells =
        game.match().solo ? std::vector{"l4", "l2", "l3", "l1"} : std::vector{"l1team", "l2team"};
    for (std::size_t side = 0; side < totals.size(); ++side) {
        // The inner parentheses make a std::string first. Without them the expression would add
        // two character pointers, which does not compile.
        const std::string cell = cells[side] + ("7-" + std::to_string(game.match().lastScoredHand()));
        EXPECT_EQ(game.textOf(cell), std::to_string(totals[side]));
    }
}

// Runs once the next hand has begun, so two hands are in play here: the round label shows
// handCount, the new hand, while the bags come from lastScoredHand, the one before it.
void expectTotalsInTheCorners(const Seated& game) {
    const Game& match = game.match();
    // The colours follow the order of the totals. Side 1 is Orange in a solo match but Blue in a
    // partnership, so the shorter list is not just the start of the longer one.
    const std::vector<std::string> colors = match.solo ? std::vector<std::string>{"Red", "Orange", "Green", "Blue"}
                                                       : std::vector<std::string>{"Red", "Blue"};
    // The expected bags are worked out again from the bids and tricks of the match, so that the
    // labels are not compared with themselves.
    const auto rows = scoreRows(match.solo, match.lastScoredHand(), match.bidsHistory, match.tricksHistory);
    EXPECT_EQ(game.textOf("roundNumberLabel"), "Round: " + std::to_string(match.handCount));
    // With the bags penalty off, as in the Nil row, the bags must be hidden, and the loop below
    // then skips their labels.
    EXPECT_EQ(game.shows("lblTotalBags"), settings().bagsPenalty.get());
    for (std::size_t side = 0; side < colors.size(); ++side) {
        EXPECT_EQ(game.textOf("lblTotalScore" + colors[side] + "Team"), std::to_string(match.totals()[side]));
        if (!game.shows("lblTotalBags")) continue;
        EXPECT_EQ(game.textOf("lblTotalBags" + colors[side] + "Team"), std::to_string(rows[side].carriedBags));
    }
}

TEST_P(WholeMatch, IsPlayedByTouchesAndShowsTheTotals) {
    // A copy, because GetParam returns a const reference and the setting below has to be added.
    Seated::Options stored = GetParam().stored;
    stored.emplace_back("losing_score", 200);
    Seated game(stored, {.frameSize = GetParam().frameSize, .seed = 7});
    TablePlayer player(game, GetParam().style);

    int hands = 1;
    // The break skips the increment, so afterwards hands counts the last hand too. If the third
    // hand ends the match, hands is 3 and the checks in the body have run twice.
    for (;; ++hands) {
        ASSERT_TRUE(player.playHand());
        // After the deciding hand there is no next hand to ask for, so any other prompt ends the
        // loop.
        if (player.prompt() != Prompt::nextHand) break;
        expectSoundHand(game.match());
        expectTotalsOnScoreTable(game);
        // The lead moves on one seat with each hand: the human leads hand 1, the top seat hand 3,
        // and hand 5 comes round to the human again.
        EXPECT_EQ(game.match().handLeader, seatAfter(kRightSeat, hands));
        // The condition asks whether the style fixes a bid, not what the bid is, so a bid of zero
        // would be checked as well.
        if (const auto bid = GetParam().style.bid) {
            EXPECT_EQ(game.match().bidsHistory.back()[kHumanSeat], *bid);
        }
        // Answers the prompt for the next hand and so leaves the score table. The checks of its
        // cells must come before this, those of the corners after it.
        player.act();
        expectTotalsInTheCorners(game);
        EXPECT_THAT(player.trick(), testing::IsEmpty());
        // Keeps a match that never reaches its end from looping for ever.
        ASSERT_LT(hands, 60);
    }

    // Each hand reports one result, the deciding one included, and the match reports exactly one.
    // That result also decides which scene must follow.
    EXPECT_EQ(game.eventCount("ROUND_WON") + game.eventCount("ROUND_LOST"), hands);
    EXPECT_EQ(game.eventCount("GAME_WON") + game.eventCount("GAME_LOST"), 1);
    EXPECT_TRUE(game.waitFor(game.eventCount("GAME_WON") == 1 ? "WinScene" : "LoseScene"));
}

INSTANTIATE_TEST_SUITE_P(Table, WholeMatch, testing::ValuesIn(kMatches),
                         [](const auto& each) { return each.param.name; });

TEST(Table, SeatsThreeStrangersWithTheirOwnNames) {
    const Seated game({{"profile", 5}});
    // The pictures drawn for the computer players are read back from the saved file. Each box must
    // carry the name that belongs to its seat's picture.
    game.table().saveGame();
    const SavedGameDocument document = readSavedGame().value();
    for (const int seat : kBotSeats) {
        EXPECT_EQ(game.textOf("playerBox" + std::to_string(seat) + "/pbx_lblName"),
                  botNames.at(document.table.botPictureIndexes.at(seat)));
    }
    // The draws are random, so one good result would prove little. Each of the 200 must give three
    // different pictures, none of them the player's own 5.
    for (int draw = 0; draw < 200; ++draw) {
        const auto [a, b, c] = drawBotPictures(5);
        ASSERT_TRUE(a != b && b != c && a != c && a != 5 && b != 5 && c != 5);
        // For these arguments a balance must be a multiple of 50 from 850 to 1250: 900 passes, 925
        // does not.
        const double balance = inventBalance(1000, 50);
        ASSERT_TRUE(balance >= 850 && balance <= 1250 && std::fmod(balance, 50) == 0) << balance;
    }
}

// Inside a box, from its bottom-left corner. Q, the avatar's inset, is 90 x 0.0425532 x 0.5.
TEST(Table, LaysEachBoxOutForTheOrientation) {
    // Comes to about 1.915, so the upright background is centred at x = 46.915 and is 93.83 wide.
    constexpr float Q = 90 * 0.0425532f * 0.5f;
    const struct {
        const char* child;
        engine::Vec2 upright, wide;
        engine::Size uprightSize, wideSize;
    } cases[] = {
        // clang-format off
        {"pbx_imgBackground",            {Q + 45, 85},  {90, 45},     {90 + 2 * Q, 170},      {90 + Q, 180}},
        {"pbx_circle",                   {Q + 45, 85},  {90, 43},     {90 + 2 * Q + 15, 188}, {90 + Q + 18, 201}},
        {"pbx_imgProfileBackground",     {Q + 45, 54},  {Q + 45, -1}, {90, 90},               {90, 90}},
        {"pbx_imgScore",                 {Q + 45, 34},  {Q + 135, 0}, {88, 40},               {88, 40}},
        {"pbx_lblScore",                 {45, 44},      {135, 10},    {},                     {}},
        {"pbx_lblName",                  {45, 165},     {135, 87},    {},                     {}},
        {"pbx_imgProfileBackground_top", {Q + 45, 54},  {Q + 45, -1}, {90, 90},               {90, 90}},
        {"pbx_imgBackground_top",        {Q + 45, 85},  {90, 45},     {90 + 2 * Q, 170},      {90 + Q, 180}},
        // clang-format on
    };
    for (const engine::Size screen : {kPortrait, kLandscape}) {
        const bool wide = screen.isLandscape();
        SCOPED_TRACE(wide ? "wide" : "upright");
        Seated game({}, {.frameSize = screen});
        for (const auto& c : cases) {
            const engine::Node* child = game.find(std::string("playerBox0/") + c.child);
            ASSERT_TRUE(child) << c.child;
            const engine::Vec2 at = wide ? c.wide : c.upright;
            EXPECT_NEAR(child->position().x, at.x, 0.01) << c.child;
            EXPECT_NEAR(child->position().y, at.y, 0.01) << c.child;
            const engine::Size size = wide ? c.wideSize : c.uprightSize;
            // The two labels have empty sizes in the table above, which means that only their
            // positions are checked.
            if (size.width == 0) continue;
            EXPECT_NEAR(child->scaledSize().width, size.width, 0.01) << c.child;
            EXPECT_NEAR(child->scaledSize().height, size.height, 0.01) << c.child;
        }
        EXPECT_FLOAT_EQ(game.find("playerBox0/pbx_circle")->rotation(), wide ? 90 : 0);
        // The coins, centred with their icon under the name, or to the right of the avatar.
        const engine::Node* coin = game.find("playerBox0/pbx_imgCoin");
        const engine::Node* coins = game.find("playerBox0/pbx_lblCoin");
        EXPECT_FLOAT_EQ(coin->position().y, wide ? 52.5f : 14.5f);
        EXPECT_FLOAT_EQ(coins->position().x - coin->position().x, 20);
        // The icon and the amount are centred as one group in a strip 90 wide, which starts at 0
        // upright and at 90 in landscape. With an amount 32.5 wide the group is 50, so the icon
        // stands at x = 20 or at 110.
        const float group = coins->size().width + 17.5f;
        EXPECT_NEAR(coin->position().x, wide ? 90 + (90 - group) / 2 : (90 - group) / 2, 0.01);
        // The human's side plays in red; the digits of the tricks stand out during play.
        for (const int seat : kAllSeats) {
            const std::string box = "playerBox" + std::to_string(seat);
            EXPECT_EQ(game.find<engine::Sprite>(box + "/pbx_imgScore")->pictureName().name,
                      teamOf(seat) == kHumanTeam ? "profile_score_red.png" : "profile_score_blue.png");
            const auto* score = game.find<engine::Label>(box + "/pbx_lblScore");
            EXPECT_EQ(score->text(), "0 / 0");
            // The indexes count the spaces of "0 / 0": 0 is the tricks, 2 the slash and 4 the bid.
            // Only the tricks are enlarged.
            EXPECT_FLOAT_EQ(score->letterScale(0), 1.35f);
            EXPECT_FLOAT_EQ(score->letterScale(2), 1);
            EXPECT_FLOAT_EQ(score->letterScale(4), 1);
        }
        // The top seat's plate stands above its coins in landscape, clear of the card it plays.
        if (wide) {
            // The plate and its text rise together and stay 10 apart, as in box 0, where they are
            // at 0 and 10. The coins go down from 52.5 to 12.5 to make room.
            EXPECT_FLOAT_EQ(game.find("playerBox1/pbx_imgScore")->position().y, 27);
            EXPECT_FLOAT_EQ(game.find("playerBox1/pbx_lblScore")->position().y, 37);
            EXPECT_FLOAT_EQ(game.find("playerBox1/pbx_imgCoin")->position().y, 12.5f);
        }
    }
}

TEST(Table, OnlyTheSeatOnTurnWearsTheRing) {
    Seated game;
    // A prompt for a card means that it is the human's turn. Waiting until nine cards are left
    // puts some tricks on the score plates, so the texts compared below are not all zeros.
    ASSERT_TRUE(game.player.playUntil([&] { return game.player.prompt() == Prompt::card && game.cardsHeld() == 9; }));
    game.rotate();
    for (const int seat : kAllSeats) {
        EXPECT_EQ(game.shows("playerBox" + std::to_string(seat) + "/pbx_circle"), seat == kHumanSeat);
        EXPECT_EQ(game.scoreOf(seat), std::to_string(game.match().tricksTaken.at(seat)) + " / " +
                                          std::to_string(game.match().handBids.at(seat)));
    }
}

// At speed 6 a full trick lies still for 0.5 s and then takes 0.4 s to leave: half of that to gather on the taker's
// card, the rest to fly off behind the taker. Its sound comes 0.1 s before half the flight.
TEST(Table, CollectsATrickTowardsItsTakerOnTheClock) {
    Seated game({{"game_speed", 6}});
    const auto now = [] { return engine::platform().clock.monotonic(); };
    // One point for each seat index, 50 beyond the left, top, right and bottom edges of a screen
    // of 540 by 960.
    const std::array<engine::Vec2, kSeats> behind{{{-50, 672}, {270, 1010}, {590, 672}, {270, -50}}};
    std::size_t cardsSeen = 0;
    double landed = -1;
    double sounded = -1;
    int taker = -1;
    std::optional<engine::Vec2> pointsAtEnd;
    const int soundsBefore = game.soundCount("card_draw_0");
    ASSERT_TRUE(game.player.playUntil([&] {
        const std::vector<CardNode*> trick = game.player.trick();
        // A trick that has grown since the last look has a new card at its end, caught here before
        // it has moved from its starting point.
        if (landed < 0 && trick.size() > cardsSeen) {
            // A computer player's card comes in small from behind its box.
            const CardNode& card = *trick.back();
            if (card.card().ownerSeat != kHumanSeat) {
                EXPECT_NEAR(card.position().x, behind.at(card.card().ownerSeat).x, 0.01);
                EXPECT_NEAR(card.position().y, behind.at(card.card().ownerSeat).y, 0.01);
                EXPECT_FLOAT_EQ(card.scale().x, 0.1f);
            }
        }
        cardsSeen = trick.size();
        const engine::Node* points = game.find("lblPoints");
        // The points label first appears when the trick is complete, and that moment is the zero
        // for the times below. By then firstPlayer already names the taker.
        if (landed < 0 && points) {
            landed = now();
            taker = game.match().firstPlayer;
            EXPECT_EQ(game.textOf("lblPoints"), "+1");
            EXPECT_FLOAT_EQ(game.find<engine::Label>("lblPoints")->fontSize(), 70);
            EXPECT_NEAR(points->position().x, 270, 0.01);
            EXPECT_NEAR(points->position().y, 587 + 85 - points->size().height / 2, 0.01);
        }
        if (landed < 0) return false;
        if (sounded < 0 && game.soundCount("card_draw_0") > soundsBefore) sounded = now();
        // Sampled after 0.5 + 0.4 s, when the flight is over but the label still exists. Once the
        // trick is empty it would be too late.
        if (!pointsAtEnd && now() - landed > 0.9 && points) pointsAtEnd = points->position();
        return trick.empty();
    }));
    const double gone = now();
    // The sound is due at 0.5 + 0.2 - 0.1 = 0.6 s. The tolerance allows for times that are read
    // only once a frame. Had the sound not come, sounded would still be -1 and the check would
    // fail.
    EXPECT_NEAR(sounded - landed, 0.6, 0.02);
    // The cards stay in the trick for 0.2 s after their flight ends at 0.9 s.
    EXPECT_NEAR(gone - landed, 1.1, 0.02);
    // The points fly to the taker's score, five below it.
    ASSERT_TRUE(pointsAtEnd);
    const std::string box = "playerBox" + std::to_string(taker);
    // The label's position is relative to its box, so the two are added to compare with the
    // points.
    const engine::Vec2 score = game.find(box)->position() + game.find(box + "/pbx_lblScore")->position();
    EXPECT_NEAR(pointsAtEnd->x, score.x, 0.01);
    EXPECT_NEAR(pointsAtEnd->y, score.y - 5, 0.01);
}

TEST(Table, MarksTheBreakingOfSpadesOnce) {
    for (const int animated : {1, 0}) {
        Seated game({{"showanimations", animated}});
        ASSERT_TRUE(game.player.playHand());
        EXPECT_EQ(game.soundCount("special_0"), 1);
        // The figure's own sound belongs to the animation, so its count equals the setting: 1 with
        // animations, 0 without. The sounds of the break, the tricks and the cards do not depend
        // on it.
        EXPECT_EQ(game.soundCount("queenspades"), animated);
        EXPECT_EQ(game.soundCount("card_draw_0"), kTricksPerHand);
        EXPECT_EQ(game.soundCount("card_move_bot_0"), 3 * kTricksPerHand);
        EXPECT_FALSE(game.find("spadesqueen"));
    }
}

TEST(Table, ShowsTheBreakingOfSpadesOverTheTableForASecond) {
    for (const engine::Size screen : {kPortrait, kLandscape}) {
        const bool wide = screen.isLandscape();
        SCOPED_TRACE(wide ? "wide" : "upright");
        Seated game({}, {.frameSize = screen});
        ASSERT_TRUE(game.player.playUntil([&] { return game.find("spadesqueen") != nullptr; }));
        const double shown = engine::platform().clock.monotonic();
        // These references hold only while the figure is on the table, so everything is read from
        // them before the wait for its removal.
        const engine::Node& figure = *game.find("spadesqueen");
        const engine::Node& shadow = *game.find("spadesqueenback");
        // As wide as the screen upright, 0.85 of its height when wide, over the exit button; its shadow in the middle.
        EXPECT_NEAR(figure.scale().x, (wide ? 0.85f * 540 : 540) / 951, 1e-4);
        EXPECT_NEAR(figure.position().x, wide ? 480 : 270, 0.01);
        EXPECT_NEAR(figure.position().y, wide ? 24 : 379.2, 0.01);
        EXPECT_NEAR(shadow.position().x, wide ? 480 : 270, 0.01);
        EXPECT_NEAR(shadow.position().y, wide ? 325 : 672, 0.01);
        EXPECT_NEAR(shadow.scaledSize().width, 400, 0.01);
        EXPECT_NEAR(shadow.scaledSize().height, 380, 0.01);
        ASSERT_TRUE(game.waitUntil([&] { return game.find("spadesqueen") == nullptr; }));
        EXPECT_NEAR(engine::platform().clock.monotonic() - shown, 1.0333, 0.02);
    }
}

TEST(Table, TurningTheScreenAtAnyMomentNeitherLosesNorRepeatsAStep) {
    Seated game({{"game_speed", 4}});
    int frame = 0;
    ASSERT_TRUE(game.player.playUntil([&] {
        // Seven frames is short enough for turns to fall in the middle of deals, throws and
        // collections.
        if (++frame % 7 == 0) game.rotate(false);
        if (game.player.prompt() == Prompt::nothing) return false;
        // The cards may still be flying after a turn, so they are left to come to rest before they
        // are measured. The geometry is built afterwards, from the screen as it is now.
        game.settle();
        const TableGeometry table{engine::visibleSize()};
        for (const CardNode* card : game.player.trick()) {
            const engine::Vec2 spot = table.findCardThrowPosition(card->card().ownerSeat, 264, 0.5f);
            EXPECT_LT((card->position() - spot).length(), 45);
        }
        return game.table().phase() == Phase::betweenHands;
    }));
    expectSoundHand(game.match());
}

// A deal is heard once, in the frame in which its first card sets off from below the screen: not while the cards still
// lie where they were, nor a card or two into it. Its cards fly in face down, but for a deal again: those take the
// place of cards already seen.
TEST(Table, HearsADealOnceAsItsFirstCardSetsOffAndShowsTheCardsOnlyWhenTheyMayBeSeen) {
    const struct {
        const char* name;
        // Brings the game to the point where the deal is due but its first card has not yet moved.
        void (*begin)(Seated& game);
        bool faceUp;
    } deals[] = {
        {"a new match", [](Seated& game) { game.navigator().openTable(); }, false},
        {"the next hand",
         [](Seated& game) {
             // A failed ASSERT leaves only this lambda, which is why the caller wraps begin in
             // ASSERT_NO_FATAL_FAILURE.
             ASSERT_TRUE(game.player.playHand());
             game.settle();
             release(game, "btnContinue");
         },
         false},
        {"a deal again",
         [](Seated& game) {
             setVideos(game, Videos::ready);
             ASSERT_TRUE(game.player.playUntil(Prompt::bid));
             game.pressDealAgain();
             finishVideo();
         },
         true},
    };
    for (const auto& deal : deals) {
        for (const int framesPerSecond : {30, 60}) {
            SCOPED_TRACE(testing::Message() << deal.name << " at " << framesPerSecond << " frames a second");
            Seated game({{"animationInterval", framesPerSecond}});
            ASSERT_NO_FATAL_FAILURE(deal.begin(game));
            // Where new cards wait for their turn to fly. A card lying here has not set off.
            const engine::Vec2 below{engine::visibleSize().width / 2, -200};
            // Counted after begin, so that the sounds of earlier deals are left out.
            const int heardBefore = game.soundCount("card_distribute");
            const auto handSpots = [&] {
                std::vector<engine::Vec2> spots;
                for (const CardNode* card : game.player.hand()) spots.push_back(card->position());
                return spots;
            };
            std::vector<engine::Vec2> before = handSpots();
            std::optional<int> setOff;
            std::optional<int> heard;
            for (int frame = 0; frame < 60 && !(setOff && heard); ++frame) {
                game.step();
                const std::vector<engine::Vec2> now = handSpots();
                for (std::size_t card = 0; card < now.size() && !setOff; ++card) {
                    // A card has set off when it is neither waiting below nor where it was one
                    // frame ago. One with no earlier position counts as soon as it is seen away
                    // from the waiting point.
                    if (now[card] != below && (card >= before.size() || now[card] != before[card])) setOff = frame;
                }
                // True only in the frame in which the first card moved, so the faces are checked
                // once, before anything can turn them.
                if (setOff == frame) {
                    for (const CardNode* card : game.player.hand()) EXPECT_EQ(card->isFaceUp(), deal.faceUp);
                }
                if (!heard && game.soundCount("card_distribute") > heardBefore) heard = frame;
                before = now;
            }
            ASSERT_TRUE(setOff && heard);
            EXPECT_EQ(*heard, *setOff);
            game.wait(1);
            // A further second shows that the sound is not repeated as the other cards follow.
            EXPECT_EQ(game.soundCount("card_distribute"), heardBefore + 1);
            if (deal.faceUp) {
                EXPECT_EQ(game.player.prompt(), Prompt::bid);
                for (const CardNode* card : game.player.hand()) EXPECT_TRUE(card->isFaceUp());
            }
        }
    }
}

TEST(Table, ATurnWhileItIsOpeningIsFollowedASecondLater) {
    Seated game;
    game.navigator().openTable();
    game.step();
    // Turned after a single frame, while the table is still opening. The wait is longer than the
    // second after which the layout must have followed.
    game.rotate(false);
    game.wait(1.5);
    EXPECT_EQ(game.find("playerBox3")->position(), (engine::Vec2{390, 115}));
    EXPECT_TRUE(game.player.playHand());
}

TEST(ScoreTable, StopsPlayWheneverItIsOpened) {
    Seated game;
    int frame = 0;
    bool spadesSeen = false;
    ASSERT_TRUE(game.player.playUntil([&] {
        // Once the hand is over the score table is up by itself, so it must not be opened by a
        // tap.
        if (game.table().phase() == Phase::betweenHands) return true;
        // The exchange runs only while the figure is visible, so this is true just once, at its
        // first sight. The table is thus opened over the animation even if no 23rd frame falls
        // there.
        const bool spades = game.shows("spadesqueen") && !std::exchange(spadesSeen, true);
        if (++frame % 23 != 0 && !spades) return false;
        game.tap("scoreButton");
        // The tap's own two frames may have ended the hand.
        if (game.table().phase() == Phase::betweenHands) return true;
        // The whole match is compared as text, so a card, bid or trick that changed during the
        // three seconds would show.
        const std::string before = printSavedGame(game.match().save());
        game.wait(3);
        EXPECT_EQ(game.textOf("lblContinue"), localize("GB_CANCEL"));
        EXPECT_EQ(printSavedGame(game.match().save()), before);
        game.tap("btnContinue");
        game.step();
        return false;
    }));
    // Makes sure that the hand did cover the case of the score table opened over the figure.
    EXPECT_TRUE(spadesSeen);
    expectSoundHand(game.match());
}

TEST(ScoreTable, LiesOverTheTrickWithItsButtonAtTheFoot) {
    Seated game;
    ASSERT_TRUE(
        game.player.playUntil([&] { return game.player.prompt() == Prompt::card && !game.player.trick().empty(); }));
    const int onTable = static_cast<int>(game.player.trick().size());
    for (const char* opener : {"scoreButton", "settingsButton", "exitButton"}) {
        game.tap(opener);
        const char* layer = std::string_view(opener) == "scoreButton"      ? "scoreTableLayer"
                            : std::string_view(opener) == "settingsButton" ? "settingsLayer"
                                                                           : "exitConfirmationLayer";
        ASSERT_TRUE(game.find(layer)) << layer;
        // Each card of the trick raises the layer by one: over two cards it lies at 66.
        EXPECT_EQ(game.find(layer)->z(), 64 + onTable) << layer;
        game.pressBack();
        game.step();
    }

    // Checks what the two forms of the score table share. Only the title, its size and the
    // button's caption differ between a look during play and the end of a hand.
    const auto expectFrame = [&](const char* title, float titleSize, const char* caption) {
        EXPECT_EQ(game.find("scoreTableLayer")->opacity(), 200);
        EXPECT_EQ(game.textOf("lblScore"), localize(title));
        EXPECT_FLOAT_EQ(game.find<engine::Label>("lblScore")->fontSize(), titleSize);
        EXPECT_EQ(game.textOf("lblContinue"), localize(caption));
        const engine::Node* button = game.find("btnContinue");
        EXPECT_NEAR(button->scaledSize().width, 210, 0.01);
        EXPECT_NEAR(button->scaledSize().height, 80, 0.01);
        const engine::Vec2 middle = Harness::screenBounds(*button).middle();
        EXPECT_NEAR(middle.x, 270.5, 0.01);
        EXPECT_NEAR(middle.y, 0.07 * 960, 0.01);
        EXPECT_NEAR(game.find("lblContinue")->position().y, 0.07 * 960, 0.01);
    };
    const int clicks = game.soundCount("click.mp3");
    game.tap("scoreButton");
    EXPECT_EQ(game.soundCount("click.mp3"), clicks + 1);
    expectFrame("BT_SCORE", 45, "GB_CANCEL");
    game.tap("btnContinue");
    game.step();
    ASSERT_TRUE(game.player.playHand());
    expectFrame("MM_END_OF_ROUND", 26, "GB_CONTINUE");
}

TEST(ScoreTable, SetsItsRoundIconHigherUpAfterARotation) {
    Seated game;
    game.tap("scoreButton");
    // Before any turn the icon is at (67.5, 777.6). Turned to landscape it goes to (76.8, 426.6),
    // and back upright to (43.2, 758.4), not to where it began.
    EXPECT_EQ(game.find("imgRound")->position(), (engine::Vec2{0.125f * 540, 0.81f * 960}));
    for (const engine::Size screen : {kLandscape, kPortrait}) {
        game.rotate();
        ASSERT_EQ(engine::visibleSize(), screen);
        EXPECT_NEAR(game.find("imgRound")->position().x, 0.08 * screen.width, 0.01);
        EXPECT_NEAR(game.find("imgRound")->position().y, 0.79 * screen.height, 0.01);
    }
}

TEST(ScoreTable, DealsOneHandHoweverFastItIsTapped) {
    Seated game;
    ASSERT_TRUE(game.player.playHand());
    EXPECT_EQ(game.textOf("lblScore"), localize("MM_END_OF_ROUND"));
    // Found before the first tap, which may take the button away. The touches go straight to the
    // input with no frame between them, so the second arrives before the game has moved on.
    const engine::Vec2 button = game.screenBounds(*game.find("btnContinue")).middle();
    for (int tap = 0; tap < 2; ++tap) {
        engine::stage().input().touchBegan(button);
        engine::stage().input().touchEnded(button);
    }
    game.settle();
    // Two hands in all, the one played and one new. Had the second tap dealt as well, this would
    // be 3.
    EXPECT_EQ(game.match().handCount, 2);
    EXPECT_EQ(game.scoreOf(kHumanSeat), "0 / 0");
}

}  // namespace
}  // namespace spades::test
