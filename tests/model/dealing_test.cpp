#include "model/dealing.h"

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using Dealing = MatchFixture;
constexpr enumPlayerType kBots = enumPlayerType::ruleBased1;

int countIf(const Cards& cards, auto test) {
    return static_cast<int>(BaseLogic::cardsWhere(cards, test).size());
}

void expectThirteenEach(const BotMatch& match) {
    for (const auto& player : match.seats) ASSERT_EQ(player->hand.size(), 13U);
    EXPECT_EQ(match.deck.size(), 0);
}

TEST_F(Dealing, TheKindFollowsThePlayersHistoryAndTheShuffle) {
    struct Case {
        const char* why;
        const char* stock;
        DealKind expected;
        bool firstGame = false;
        bool nilAllowed = true;
        int wins = 0;
        int played = 0;
        int matches = 0;
    };
    using enum DealKind;
    const Case cases[] = {
        {"first game: the first card, spades and twos are passed over", "D3 S3 H2 H5", small, true},
        {"first game without nil bids", "D3 H5", random, true, false},
        {"first game, remainder 1", "D5 H3", big, true},
        {"first game, remainder 2", "D5 H4", random, true},
        {"first game comes before a run of wins", "D5", big, true, true, 9},
        {"a low first side card", "SA H4", small},
        {"the same without nil bids", "SA H4", big, false, false},
        {"a higher one", "S2 H5", big},
        {"three wins are no run", "H5", big, false, true, 3},
        {"four are", "H5", surprise, false, true, 4, 1},
        {"the limit of shaped deals is reached", "H5", random, false, true, 0, 1},
        {"every third match", "H5", random, false, true, 0, 0, 6},
        {"but not the others", "H5", big, false, true, 0, 0, 4},
    };
    settings().statistic(Statistic::games, LevelBracket::beginner, true).set(1);
    for (const Case& c : cases) {
        settings().isFirstGame = c.firstGame;
        settings().nilbid.set(c.nilAllowed);
        Settings::setNumberOfGamesWon(c.wins);
        Settings::setNumberOfGamesPlayed(c.played);
        settings().statistic(Statistic::games, LevelBracket::beginner, false).set(c.matches / 2);
        settings().statistic(Statistic::games, LevelBracket::expert, false).set(c.matches / 2);
        EXPECT_EQ(chooseDeal(LooseCards(c.stock).cards, RunMode::normal), c.expected) << c.why;
        EXPECT_EQ(Settings::getNumberOfGamesWon(), c.expected == surprise ? 0 : c.wins) << c.why;
    }
}

TEST_F(Dealing, ShapedDealsKeepTheirPromisesInEveryVariant) {
    for (int round = 0; round < 600; ++round) {
        const auto trumps = static_cast<Trumps>(round % kTrumpVariantCount);
        {
            BotMatch match(kBots, trumps);
            deal(DealKind::small, match.deck, match.game.players);
            expectThirteenEach(match);
            EXPECT_GE(countIf(match.seats[3]->hand, [](const Card& card) { return card.value < kTen; }), 11);
        }
        {
            BotMatch match(kBots, trumps);
            const Cards signs = BaseLogic::getSmallerCards(BaseLogic::getHigherCards(match.deck.stock, 1), 5);
            deal(DealKind::big, match.deck, match.game.players);
            expectThirteenEach(match);
            const int aces = signs.front()->value;
            const int kings = signs.back()->value;
            for (int i = 0; i < 9; ++i) {
                const Card& card = *match.seats[3]->hand[i];
                const CardValue rank = i < aces ? kAce : kKing;
                EXPECT_TRUE(i < aces + kings ? card.value == getCardValueOf(rank, card.suit, trumps) : card.isSpade());
            }
        }
        {
            BotMatch match(kBots, trumps);
            const int target = BaseLogic::getCardsNotOnSuit(match.deck.stock, kSpades)[0]->value < kEight ? 2 : 0;
            deal(DealKind::surprise, match.deck, match.game.players);
            expectThirteenEach(match);
            const Card* best = BaseLogic::getHighestCard(BaseLogic::getCardsNotOnSuit(match.seats[3]->hand, kSpades));
            EXPECT_FALSE(match.seats[target]->checkSuit(best->suit));
        }
    }
}

TEST_F(Dealing, ASurpriseForAHumanWithEverySpadeIsStillAWholeDeal) {
    BotMatch match(kBots);
    BaseLogic::sortPlayable(match.deck.stock);
    deal(DealKind::surprise, match.deck, match.game.players);
    EXPECT_TRUE(match.seats[kHumanSeat]->hasAllSpades());
    expectThirteenEach(match);
}

TEST_F(Dealing, DealingAgainKeepsTheHandAndTheCardObjectsButNotTheBidsOrMarks) {
    BotMatch match(kBots, Trumps::jokers);
    Game& game = match.game;
    game.playNewGame(false);
    const Cards shown = game.players[kHumanSeat]->hand;
    const std::string faces = textOf(shown);
    shown[0]->winStatus = 3;
    game.players[0]->playerBid = 4;

    game.initNewGame(true, false);

    expectThirteenEach(match);
    EXPECT_EQ(textOf(shown), faces);
    EXPECT_NE(textOf(game.players[kHumanSeat]->hand), faces);
    EXPECT_EQ(shown[0]->winStatus, 0);
    EXPECT_EQ(game.players[0]->playerBid, kNoBid);
    EXPECT_EQ(game.handCount, 1);
    EXPECT_THAT(game.dealKind, testing::AnyOf("HAND_SMALL", "HAND_BIG"));
    EXPECT_NE(findCard(match.deck.drawnCards, kSpades, 14), nullptr) << "the stored variant is the standard one";
}

TEST_F(Dealing, TheBotsMarksOutliveAWholeHand) {
    BotMatch match(kBots);
    Card* marked = match.deck.stock[0];
    marked->winStatus = 3;
    match.game.playNewGame(false);
    ASSERT_TRUE(match.game.playNewGameOldFashion(false));
    match.game.playNewGame(false);
    EXPECT_EQ(marked->winStatus, 3);
}

TEST_F(Dealing, TheFixedDealsAreWhole) {
    for (int index = 0; index < 6; ++index) {
        BotMatch match(kBots);
        ASSERT_TRUE(match.game.getPredefinedHand(index));
        expectThirteenEach(match);
    }
    EXPECT_FALSE(BotMatch(kBots).game.getPredefinedHand(6));
}

}  // namespace
}  // namespace spades::test
