/*
 * Starts matches through the driver and checks who is seated, what the bid and card hints answer,
 * and how a restored match gets its bots. The hints are static functions that take a game, so a
 * test can ask them about a table stepped along by BlindTable or a position laid out by BotMatch.
 * Two tests seed the platform's shared random generator, so the order in which decks and draws use
 * it is part of what they check.
 */
#include "match/spades.h"

#include "bots/bidding.h"
#include "engine/core/platform.h"
#include "support/match/blind_table.h"
#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using Driver = MatchFixture;
using Next = BlindTable::Next;

/// The bids of the bid hint: every seat bids its own hand in seat order, the human's bid stands once made, and in a
/// partnership a seat whose partner has already bid 1 to 13 takes at most what that leaves of thirteen.
SeatRow hintedBids(const Game& live) {
    const BiddingRules rules = BiddingRules::stored(live.deck->trumps());
    // Only the human's bid is read from the game. The bots' slots start empty even when those
    // seats have already bid, so their bids are worked out afresh from their hands.
    SeatRow bids{kNoBid, kNoBid, kNoBid, live.players[kHumanSeat]->playerBid};
    for (const int seat : kAllSeats) {
        if (bids[seat] != kNoBid) continue;
        const int own = bidFor(live.players[seat]->hand, rules);
        const int partner = bids[partnerOf(seat)];
        // The range test keeps a nil, a blind nil (14) and a missing bid from capping anything.
        // With a human bid of 9 and an own count of 7 for seat 1, the sum of 16 is over thirteen
        // and the seat bids 4.
        const bool capped = !live.solo && partner >= 1 && partner <= 13 && own + partner > 13;
        bids[seat] = capped ? 13 - partner : own;
    }
    return bids;
}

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
    // A draw of 25 or less out of 100 gives 250 of the 1000 partnerships on average. The standard
    // deviation is about 13.7, so the margin of 45 is a little over three of them.
    EXPECT_NEAR(kinds[enumPlayerType::ruleBased2], 250, 45);
}

TEST_F(Driver, ADrawOfTwentyFiveOrLessSeatsTheSecondStrategy) {
    const std::pair<int, enumPlayerType> draws[] = {{1, enumPlayerType::ruleBased2},
                                                    {25, enumPlayerType::ruleBased2},
                                                    {26, enumPlayerType::ruleBased1},
                                                    {100, enumPlayerType::ruleBased1}};
    engine::Random& random = engine::platform().random;
    for (const auto& [roll, kind] : draws) {
        for (const bool solo : {false, true}) {
            // The draw comes right after the new deck's shuffle.
            std::uint32_t seed = 0;
            // Tries seeds from 1 up until one gives the wanted roll straight after a shuffle. The
            // deck is built just for the numbers its shuffle takes from the generator; without it
            // the roll tested here would not be the one the match draws.
            do {
                random.seed(++seed);
                const Deck shuffled;
            } while (random.between(1, 100) != roll);
            // Going back to the found seed makes the match repeat the same shuffle and then the
            // same roll.
            random.seed(seed);
            Spades driver;
            driver.playTheGame(nullptr, solo);
            EXPECT_EQ(driver.game->players[0]->playerType, solo ? enumPlayerType::ruleBasedSingle : kind) << roll;
        }
    }
}

TEST_F(Driver, HintsAreLegalAndChangeNeitherTheMatchNorTheStore) {
    // A single made nil then wins the shadow's match.
    settings().nilpoint.set(200);
    for (int round = 0; round < 36; ++round) {
        // The kind of bots changes with each round and the variant with every third one: round 7
        // plays variant 2 with the second kind.
        settings().settingTrumps(static_cast<Trumps>(round / 3 % kTrumpVariantCount));
        BlindTable table(kBotKinds[round % 3]);
        const auto stored = engine::store().contents();
        for (; table.next != Next::endHand; table.step()) {
            if (table.next != Next::bid && table.next != Next::takeHumanCard) continue;
            const Game& game = table.game();
            const std::string before = printSavedGame(table.save());
            if (table.next == Next::bid) {
                EXPECT_EQ(Spades::BidForPlayers(game), hintedBids(game));
            } else {
                const Card hint = Spades::GiveCardHint(game).value();
                // The hint is a copy of a card, so the human's hand is searched for the real one,
                // which must be there and be marked playable.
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

TEST_F(Driver, TheCardHintOfASoloMatchIsTheSoloStrategys) {
    // The human plays last and seat 1 holds the trick with the nine. Seat 1 would be the partner
    // in a partnership but is an opponent here, so the jack, the lowest card in hand that beats
    // the nine, is the answer.
    const BotMatch last(enumPlayerType::ruleBasedSingle, {.hand = "H3 HJ HA", .table = "H4 H9 H5", .seat = kHumanSeat});
    EXPECT_TRUE(Spades::GiveCardHint(last.game).value().equals(cardOf("HJ"))) << "the first would stay under seat 1";
}

TEST_F(Driver, TheCardHintTakesTheHumansOwnCardsToBeOut) {
    const BotMatch lead(enumPlayerType::ruleBased1, {.hand = "D5 D9 C5", .seat = kHumanSeat, .bids = {3, 3, 3, kNil}});
    EXPECT_TRUE(Spades::GiveCardHint(lead.game).value().equals(cardOf("D5")));
    EXPECT_EQ(textOf(lead.seats[kHumanSeat]->performAction({}, {})), "C5") << "a bot knows where its nine is";

    // Its own nine lies above the lead, not between the lead and itself: it shuts nothing out.
    const BotMatch third(enumPlayerType::ruleBased1,
                         {.hand = "H3 H9", .table = "H6 H4", .played = "H7 H8", .next = "HK", .seat = kHumanSeat});
    arrangeRolls({kHigh, kHigh});
    EXPECT_TRUE(Spades::GiveCardHint(third.game).value().equals(cardOf("H3")));
}

TEST_F(Driver, TheBidHintLeavesRoomForThePartnersBid) {
    using Hands = std::array<const char*, kSeats>;
    // Hands are listed by seat, so seat 1 holds all the spades. It still bids 7 there, and with
    // the human's own 5 that makes 12, which needs no cap.
    const Hands thirteenSpades{"D2 D3 D4 D5 D6 D7 D8 D9 C2 C3 C4 C5 C6", "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA",
                               "D10 C7 C8 C9 C10 H2 H3 H4 H5 H6 H7 H8 H9", "DJ DQ DK DA CJ CQ CK CA H10 HJ HQ HK HA"};
    const Hands partnerBidsNine{"D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ H2 H3 H4", "D2 DK DA HK HA S7 S8 S9 S10 SJ SQ SK SA",
                                "C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ H5 H6", "CK CA H7 H8 H9 H10 HJ HQ S2 S3 S4 S5 S6"};
    struct Case {
        const char* why;
        const Hands& hands;
        int humanBid;
        SeatRow partnership, solo;
    };
    // The caps at work: beside a human bid of 9, seat 1's 7 drops to 13 - 9 = 4, and beside seat
    // 1's 9 the human's own 5 drops to 4. The solo column keeps the 7 and the 5.
    const Case cases[] = {
        {"each bids its hand", thirteenSpades, kNoBid, {0, 7, 0, 5}, {0, 7, 0, 5}},
        {"the human's bid stands and leaves its partner four", thirteenSpades, 9, {0, 4, 0, 9}, {0, 7, 0, 9}},
        {"a blind nil leaves room for anything", thirteenSpades, kBlindNil, {0, 7, 0, 14}, {0, 7, 0, 14}},
        {"the partner's nine leaves the human four", partnerBidsNine, kNoBid, {0, 9, 0, 4}, {0, 9, 0, 5}},
    };
    for (const bool solo : {false, true}) {
        for (const Case& c : cases) {
            Spades driver;
            driver.playTheGame(nullptr, solo);
            Game& game = *driver.game;
            game.initNewGame(true, true);
            for (const int seat : kAllSeats) {
                const LooseCards hand(c.hands[seat]);
                for (const Card* card : hand.cards)
                    game.players[seat]->addToHand(game.deck->drawCard(card->suit, card->value));
            }
            game.players[kHumanSeat]->playerBid = c.humanBid;
            EXPECT_EQ(Spades::BidForPlayers(game), solo ? c.solo : c.partnership) << c.why << (solo ? ", solo" : "");
        }
    }
}

TEST_F(Driver, ARestoredMatchGetsBotsOfSeatZerosKindAndDrawsForThemAnyway) {
    engine::Random& random = engine::platform().random;
    /// The kind of the bots, and the generator's next number.
    const auto restore = [&](const SavedGameDocument& document) {
        // Starting from the same seed, two restores that take equally many numbers from the
        // generator leave it with the same next number, which is how an unused draw can be seen.
        random.seed(1);
        Spades driver;
        driver.playTheGame(nullptr, document);
        for (const int seat : kBotSeats) EXPECT_EQ(driver.seats[seat]->playerType, driver.seats[0]->playerType);
        EXPECT_EQ(driver.game->solo, driver.seats[0]->playerType == enumPlayerType::ruleBasedSingle);
        return std::pair{driver.seats[0]->playerType, random.between(1, 1'000'000)};
    };
    for (const enumPlayerType kind : kBotKinds) {
        SavedGameDocument document = BlindTable(kind).save();
        const auto [restored, next] = restore(document);
        EXPECT_EQ(restored, kind);
        if (kind == enumPlayerType::ruleBasedSingle) continue;

        // Without a saved kind, the draw decides.
        document.seats[0].playerType = enumPlayerType::any;
        // Seat 0 alone lost its kind; the lambda still expects the other bots to be of whatever
        // kind seat 0 is given.
        EXPECT_EQ(restore(document).second, next) << "the same draw, used or not";
    }
}

}  // namespace
}  // namespace spades::test
