#include "scenes/table/table_fixture.h"
#include "services/core/localization.h"

namespace spades::test {
namespace {

using Gesture = TablePlayer::Gesture;

struct MatchCase {
    const char* name;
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

void expectTotalsOnScoreTable(const Seated& game) {
    const std::vector<int> totals = game.match().totals();
    const std::vector<const char*> cells =
        game.match().solo ? std::vector{"l4", "l2", "l3", "l1"} : std::vector{"l1team", "l2team"};
    for (std::size_t side = 0; side < totals.size(); ++side) {
        const std::string cell = cells[side] + ("7-" + std::to_string(game.match().lastScoredHand()));
        EXPECT_EQ(game.textOf(cell), std::to_string(totals[side]));
    }
}

void expectTotalsInTheCorners(const Seated& game) {
    const Game& match = game.match();
    const std::vector<std::string> colors = match.solo ? std::vector<std::string>{"Red", "Orange", "Green", "Blue"}
                                                       : std::vector<std::string>{"Red", "Blue"};
    const auto rows = scoreRows(match.solo, match.lastScoredHand(), match.bidsHistory, match.tricksHistory);
    EXPECT_EQ(game.textOf("roundNumberLabel"), "Round: " + std::to_string(match.handCount));
    EXPECT_EQ(game.shows("lblTotalBags"), settings().bagsPenalty.get());
    for (std::size_t side = 0; side < colors.size(); ++side) {
        EXPECT_EQ(game.textOf("lblTotalScore" + colors[side] + "Team"), std::to_string(match.totals()[side]));
        if (!game.shows("lblTotalBags")) continue;
        EXPECT_EQ(game.textOf("lblTotalBags" + colors[side] + "Team"), std::to_string(rows[side].carriedBags));
    }
}

TEST_P(WholeMatch, IsPlayedByTouchesAndShowsTheTotals) {
    Seated::Options stored = GetParam().stored;
    stored.emplace_back("losing_score", 200);
    Seated game(stored, {.frameSize = GetParam().frameSize, .seed = 7});
    TablePlayer player(game, GetParam().style);

    int hands = 1;
    for (;; ++hands) {
        ASSERT_TRUE(player.playHand());
        if (player.prompt() != Prompt::nextHand) break;
        expectSoundHand(game.match());
        expectTotalsOnScoreTable(game);
        EXPECT_EQ(game.match().handLeader, seatAfter(kRightSeat, hands));
        if (const auto bid = GetParam().style.bid) {
            EXPECT_EQ(game.match().bidsHistory.back()[kHumanSeat], *bid);
        }
        player.act();
        expectTotalsInTheCorners(game);
        EXPECT_THAT(player.trick(), testing::IsEmpty());
        ASSERT_LT(hands, 60);
    }

    EXPECT_EQ(game.eventCount("ROUND_WON") + game.eventCount("ROUND_LOST"), hands);
    EXPECT_EQ(game.eventCount("GAME_WON") + game.eventCount("GAME_LOST"), 1);
    EXPECT_TRUE(game.waitFor(game.eventCount("GAME_WON") == 1 ? "WinScene" : "LoseScene"));
}

INSTANTIATE_TEST_SUITE_P(Table, WholeMatch, testing::ValuesIn(kMatches),
                         [](const auto& each) { return each.param.name; });

TEST(Table, SeatsThreeStrangersWithTheirOwnNames) {
    const Seated game({{"profile", 5}});
    game.table().saveGame();
    const SavedGameDocument document = readSavedGame().value();
    for (const int seat : kBotSeats) {
        EXPECT_EQ(game.textOf("playerBox" + std::to_string(seat) + "/pbx_lblName"),
                  botNames.at(document.table.botPictureIndexes.at(seat)));
    }
    for (int draw = 0; draw < 200; ++draw) {
        const auto [a, b, c] = drawBotPictures(5);
        ASSERT_TRUE(a != b && b != c && a != c && a != 5 && b != 5 && c != 5);
        const double balance = inventBalance(1000, 50);
        ASSERT_TRUE(balance >= 850 && balance <= 1250 && std::fmod(balance, 50) == 0) << balance;
    }
}

TEST(Table, OnlyTheSeatOnTurnWearsTheRing) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil([&] { return game.player.prompt() == Prompt::card && game.cardsHeld() == 9; }));
    game.rotate();
    for (const int seat : kAllSeats) {
        EXPECT_EQ(game.shows("playerBox" + std::to_string(seat) + "/pbx_circle"), seat == kHumanSeat);
        EXPECT_EQ(game.scoreOf(seat), std::to_string(game.match().tricksTaken.at(seat)) + " / " +
                                          std::to_string(game.match().handBids.at(seat)));
    }
}

TEST(Table, MarksTheBreakingOfSpadesOnce) {
    for (const int animated : {1, 0}) {
        Seated game({{"showanimations", animated}});
        ASSERT_TRUE(game.player.playHand());
        EXPECT_EQ(game.soundCount("special_0"), 1);
        EXPECT_EQ(game.soundCount("queenspades"), animated);
        EXPECT_EQ(game.soundCount("card_draw_0"), kTricksPerHand);
        EXPECT_EQ(game.soundCount("card_move_bot_0"), 3 * kTricksPerHand);
        EXPECT_FALSE(game.find("spadesqueen"));
    }
}

TEST(Table, TurningTheScreenAtAnyMomentNeitherLosesNorRepeatsAStep) {
    Seated game({{"game_speed", 4}});
    int frame = 0;
    ASSERT_TRUE(game.player.playUntil([&] {
        if (++frame % 7 == 0) game.rotate(false);
        if (game.player.prompt() == Prompt::nothing) return false;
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

TEST(Table, ATurnWhileItIsOpeningIsFollowedASecondLater) {
    Seated game;
    game.navigator().openTable();
    game.step();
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
        if (game.table().phase() == Phase::betweenHands) return true;
        const bool spades = game.shows("spadesqueen") && !std::exchange(spadesSeen, true);
        if (++frame % 23 != 0 && !spades) return false;
        game.tap("scoreButton");
        // The tap's own two frames may have ended the hand.
        if (game.table().phase() == Phase::betweenHands) return true;
        const std::string before = printSavedGame(game.match().save());
        game.wait(3);
        EXPECT_EQ(game.textOf("lblContinue"), localize("GB_CANCEL"));
        EXPECT_EQ(printSavedGame(game.match().save()), before);
        game.tap("btnContinue");
        game.step();
        return false;
    }));
    EXPECT_TRUE(spadesSeen);
    expectSoundHand(game.match());
}

TEST(ScoreTable, DealsOneHandHoweverFastItIsTapped) {
    Seated game;
    ASSERT_TRUE(game.player.playHand());
    EXPECT_EQ(game.textOf("lblScore"), localize("MM_END_OF_ROUND"));
    const engine::Vec2 button = game.screenBounds(*game.find("btnContinue")).middle();
    for (int tap = 0; tap < 2; ++tap) {
        engine::stage().input().touchBegan(button);
        engine::stage().input().touchEnded(button);
    }
    game.settle();
    EXPECT_EQ(game.match().handCount, 2);
    EXPECT_EQ(game.scoreOf(kHumanSeat), "0 / 0");
}

}  // namespace
}  // namespace spades::test
