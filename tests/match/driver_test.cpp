#include "match/spades.h"
#include "support/match/blind_table.h"
#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using Driver = MatchFixture;
using Next = BlindTable::Next;

TEST_F(Driver, ANewMatchSeatsThreeBotsOfOneKindAndTheHumanLeads) {
    settings().name.set("Ann");
    std::map<enumPlayerType, int> kinds;
    for (int i = 0; i < 1100; ++i) {
        Spades driver;
        driver.playTheGame(nullptr, i < 100);
        const Game& game = *driver.game;
        ++kinds[game.players[0]->playerType];
        for (const int seat : kBotSeats) ASSERT_EQ(game.players[seat]->playerType, game.players[0]->playerType);
        ASSERT_THAT(game.players[0]->getName(), testing::MatchesRegex("[A-Z][a-z]{2,16}"));
        ASSERT_EQ(game.players[kHumanSeat]->getName(), "Ann");
        ASSERT_EQ(game.firstPlayer, kHumanSeat);
        ASSERT_EQ(game.solo, i < 100);
    }
    EXPECT_EQ(kinds[enumPlayerType::ruleBasedSingle], 100);
    EXPECT_NEAR(kinds[enumPlayerType::ruleBased2], 250, 45);
}

TEST_F(Driver, HintsAreLegalAndChangeNeitherTheMatchNorTheStore) {
    // A single made nil then wins the shadow's match.
    settings().nilpoint.set(200);
    for (int round = 0; round < 36; ++round) {
        settings().settingTrumps(static_cast<Trumps>(round / 3 % kTrumpVariantCount));
        BlindTable table(kBotKinds[round % 3]);
        const auto stored = engine::store().contents();
        for (; table.next != Next::endHand; table.step()) {
            if (table.next != Next::bid && table.next != Next::takeHumanCard) continue;
            const Game& game = table.game();
            const std::string before = printSavedGame(table.save());
            if (table.next == Next::bid) {
                EXPECT_THAT(Spades::BidForPlayers(game), testing::Each(testing::Ge(kNil)));
            } else {
                const Card hint = Spades::GiveCardHint(game).value();
                const Card* held = BaseLogic::getCard(game.players[kHumanSeat]->hand, hint);
                EXPECT_TRUE(held && held->playable);
            }
            ASSERT_EQ(printSavedGame(table.save()), before);
        }
        ASSERT_EQ(engine::store().contents(), stored);
    }
}

TEST_F(Driver, TheCardHintIsTheFirstStrategysWhoeverTheBotsAre) {
    const BotMatch lead(enumPlayerType::ruleBased2, {.hand = "C4 HA S2", .seat = kHumanSeat});
    EXPECT_TRUE(Spades::GiveCardHint(lead.game).value().equals(cardOf("HA"))) << "the second would lead a singleton";
}

TEST_F(Driver, TheCardHintTakesTheHumansOwnCardsToBeOut) {
    const BotMatch lead(enumPlayerType::ruleBased1, {.hand = "D5 D9 C5", .seat = kHumanSeat, .bids = {3, 3, 3, kNil}});
    EXPECT_TRUE(Spades::GiveCardHint(lead.game).value().equals(cardOf("D5")));
    EXPECT_EQ(textOf(lead.seats[kHumanSeat]->performAction({}, {})), "C5") << "a bot knows where its nine is";
}

TEST_F(Driver, TheBidHintLeavesRoomForThePartnersBid) {
    for (const bool solo : {false, true}) {
        Spades driver;
        driver.playTheGame(nullptr, solo);
        Game& game = *driver.game;
        game.initNewGame(true, true);
        const char* hands[] = {"D2 D3 D4 D5 D6 D7 D8 D9 C2 C3 C4 C5 C6", "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA",
                               "D10 C7 C8 C9 C10 H2 H3 H4 H5 H6 H7 H8 H9", "DJ DQ DK DA CJ CQ CK CA H10 HJ HQ HK HA"};
        for (const int seat : kAllSeats) {
            const LooseCards hand(hands[seat]);
            for (const Card* card : hand.cards)
                game.players[seat]->addToHand(game.deck->drawCard(card->suit, card->value));
        }
        EXPECT_EQ(Spades::BidForPlayers(game), (SeatRow{0, 7, 0, 5}));

        game.players[kHumanSeat]->playerBid = 9;
        EXPECT_EQ(Spades::BidForPlayers(game), (SeatRow{0, solo ? 7 : 4, 0, 9}));
    }
}

}  // namespace
}  // namespace spades::test
