/*
 * Checks which cards the partnership strategies ruleBased1 and ruleBased2 play from given
 * positions, and what their tracker holds to be still out. A BotMatch sets up hand, table, bids,
 * tricks and known voids, arranged rolls settle the chance decisions, and then the seat acts and
 * its card is compared as text. The bot sits at seat 1 unless a case says otherwise, with seat 3
 * as its partner and seats 0 and 2 as opponents, so the number of cards on the table tells who
 * led. The lead tables are for ruleBased1, while those for second to fourth hand go through both
 * strategies.
 */
#include "bots/play_cases.h"

namespace spades::test {
namespace {

class PartnershipPlayTest : public MatchFixture {
protected:
    /// Both strategies follow alike, once the first has rolled to keep all its cards.
    static void expectFollows(std::span<const PlayCase> cases) {
        // Only ruleBased1 draws this first roll. Arranged for ruleBased2 as well, it would be used
        // up as the case's own roll, and the rows that depend on a low or high one would read the
        // wrong number.
        expectPlays(enumPlayerType::ruleBased1, {kHigh}, cases);
        expectPlays(enumPlayerType::ruleBased2, {}, cases);
    }
};

TEST_F(PartnershipPlayTest, TrackingFollowsTheReportedCards) {
    // Two cards on the table mean that seat 3 led the C9 and seat 0 followed with the D3, which
    // shows seat 0 to be out of clubs.
    const BotMatch match(enumPlayerType::ruleBased1,
                         {.hand = "H2 H3 H4 H5 H6", .table = "C9 D3", .played = "H7 H8 H9 H10 HJ HQ HK"});
    PlayLogic& bot = match.logic(1);
    // Hand and played cards together cover the two to the king, so the ace is the one heart still
    // out.
    EXPECT_THAT(bot.tracker.unplayedValues[kHearts], testing::ElementsAre(kAce));
    EXPECT_TRUE(bot.tracker.isVoid(0, kClubs));
    EXPECT_FALSE(bot.tracker.isVoid(0, kDiamonds));
    EXPECT_FALSE(bot.tracker.isVoid(3, kClubs));

    // The last outstanding heart goes here. After that every seat counts as void in hearts, seat 1
    // too, although the bot holds five of them: the mark must not be read as a statement about its
    // own hand.
    bot.notifyPlay({}, 2, cardOf("HA"));
    for (const int seat : kAllSeats) EXPECT_TRUE(bot.tracker.isVoid(seat, kHearts));

    // A new hand forgets the old one.
    bot.beforeGameStart(kTopSeat, match.game);
    for (const int seat : kAllSeats) {
        for (const Suit suit : kAllSuits) EXPECT_FALSE(bot.tracker.isVoid(seat, suit)) << seat << suit;
    }
}

TEST_F(PartnershipPlayTest, EveryCardDealtIsOutButTheBotsOwn) {
    using Values = std::vector<CardValue>;
    // Appends to the list passed in, so nested calls join ranges: from(10, 12, from(0, 8)) gives 0
    // to 8 and then 10 to 12, without 9. The lower range has to be the inner one, because the
    // comparison below heeds the order.
    const auto from = [](CardValue low, CardValue high, Values values = {}) {
        for (CardValue value = low; value <= high; ++value) values.push_back(value);
        return values;
    };
    const Values full = from(kTwo, kAce);
    const Values noTwo = from(kThree, kAce);
    // One row for each trump setting, with spades last. Each row adds up to 52 values, which is a
    // quick check for a new one: jokers has 13 + 12 + 12 + 15, blackJacks 13 + 12 + 13 + 14.
    const std::pair<Trumps, std::array<Values, kSuits>> decks[] = {
        {Trumps::standard, {full, full, full, full}},
        {Trumps::jokers, {full, noTwo, noTwo, from(0, 14)}},
        {Trumps::jokersAndTwo, {full, noTwo, noTwo, from(1, 15)}},
        {Trumps::jokersAndTwoTwos, {noTwo, noTwo, noTwo, from(1, 16)}},
        {Trumps::fourTwos, {noTwo, noTwo, noTwo, from(1, 16)}},
        {Trumps::blackJacks, {full, from(10, 12, from(0, 8)), full, from(10, 14, from(0, 8))}},
    };
    for (const auto& [trumps, values] : decks) {
        // No hand is given, so the tracker has to list the whole deck.
        const BotMatch match(enumPlayerType::ruleBased1, {.trumps = trumps});
        EXPECT_EQ(match.logic(1).tracker.unplayedValues, values) << static_cast<int>(trumps);
    }

    const BotMatch fiveHearts(enumPlayerType::ruleBased1, {"H2 H5 H9 HQ HA"});
    EXPECT_THAT(fiveHearts.logic(1).tracker.unplayedValues[kHearts],
                testing::ElementsAre(kThree, kFour, kSix, kSeven, kEight, kTen, kJack, kKing));
}

TEST_F(PartnershipPlayTest, ALowRollPlaysTheTopOfARun) {
    // The first roll decides whether a run keeps all its cards or only the top one; the cut lies
    // between 50 and 51. To beat H4 from H9 H10 HJ, the cheapest card left is then H9 or HJ. H9
    // and HJ do not become neighbours when the H10 has gone, so both survive a low roll and H9 is
    // played. With jokers in the deck, S13 follows directly on the ace and forms a run with it.
    const PlayCase cases[] = {
        {"a run", {"H9 H10 HJ", "H2 H3 H4"}, "HJ", {kLow}},
        {"the same with a high roll", {"H9 H10 HJ", "H2 H3 H4"}, "H9", {kHigh}},
        {"fifty is low", {"H9 H10 HJ", "H2 H3 H4"}, "HJ", {{50, 50}}},
        {"fifty-one is high", {"H9 H10 HJ", "H2 H3 H4"}, "H9", {{51, 51}}},
        {"a played card does not close a gap", {"H9 HJ", "H2 H3 H4", "H10"}, "H9", {kLow}},
        {"the ace beside a joker", {.hand = "SA S13", .table = "S2 S3 S4", .trumps = Trumps::jokers}, "S13", {kLow}},
        {"no card at a full table", {"H9", "H2 H3 H4 H5"}, "-"},
        {"nor from an empty hand", {"", "H2"}, "-"},
    };
    // No roll is put in front here, because the first roll is the one under test.
    expectPlays(enumPlayerType::ruleBased1, {}, cases);
}

TEST_F(PartnershipPlayTest, Leads) {
    // A row can be checked by its sum: the card's value, from 0 for the two to 12 for the ace,
    // less the cards out above it, less one for a spade. C9 beats D9 once the CJ has gone, 7 - 4 =
    // 3 against 7 - 5 = 2. HK without the ace ties with SA, 11 against 12 - 1, and the side card
    // wins the tie. Some rules overrule the sum: under a live ace HK still has 11 - 1 = 10 and D10
    // only 8 - 4 = 4, yet D10 is led.
    const PlayCase cases[] = {
        {"the best card", {"D5 C9 HA"}, "HA"},
        {"fewer cards out above it", {.hand = "D9 C9", .played = "CJ"}, "C9"},
        {"a side card before an equal spade", {.hand = "HA SA", .spadesBroken = true}, "HA"},
        {"a spade counts one less", {.hand = "HK SA", .played = "HA", .spadesBroken = true}, "HK"},
        {"no king under the ace", {"D10 HK"}, "D10"},
        {"but once that is gone", {.hand = "D10 HK", .played = "HA"}, "HK"},
        {"no queen under the king", {.hand = "D10 HQ", .played = "HA"}, "D10"},
        {"any honour to cover a nil", {.hand = "D10 HK", .bids = kPartnerNil}, "HK"},
        {"better still the partner's void", {.hand = "D2 HA", .bids = kPartnerNil, .voids = {{3, kDiamonds}}}, "D2"},
        {"a suit that nobody can beat",
         {.hand = "D2 HA", .voids = {{0, kDiamonds}, {2, kDiamonds}, {0, kSpades}, {2, kSpades}}},
         "D2"},
        {"a suit both opponents lack", {.hand = "D10 HA", .voids = {{0, kDiamonds}, {2, kDiamonds}}}, "D10"},
        {"the partner's nil comes before a suit that nobody can beat",
         {.hand = "D2 HA", .bids = kPartnerNil, .voids = {{0, kDiamonds}, {2, kDiamonds}, {0, kSpades}, {2, kSpades}}},
         "HA"},
        {"and its own nil gets nothing from a suit they lack",
         {.hand = "D5 C9", .bids = kOwnNil, .voids = {{0, kDiamonds}, {2, kDiamonds}}},
         "D5"},
        {"low against a nil", {.hand = "D5 C9 HA", .bids = kPreviousNil}, "D5"},
        {"not once it is broken", {.hand = "D5 C9 HA", .bids = kPreviousNil, .tricks = {1, 0, 0, 0}}, "HA"},
        {"low after bidding nil, broken or not", {.hand = "D5 C9 HA", .bids = kOwnNil, .tricks = {0, 1, 0, 0}}, "D5"},
        {"late, a beatable spade", {.hand = "D10 SJ", .spadesBroken = true}, "SJ", {kHigh}},
        {"or sometimes not", {.hand = "D10 SJ", .spadesBroken = true}, "D10", {kLow}},
        {"four cards are late", {.hand = "D10 C2 C4 SJ", .spadesBroken = true}, "D10", {kLow}},
        {"but five are early", {.hand = "D10 C2 C4 C6 SJ", .spadesBroken = true}, "SJ", {kLow}},
    };
    // The kHigh in front keeps whole runs, so a row's own roll is the second one, for the late
    // spade. SJ is worth 9 - 3 - 1 = 5 and D10 is worth 4, so D10 can win only if a low roll sets
    // the spade aside. That happens with two or four cards in hand; with five the same roll
    // changes nothing.
    expectPlays(enumPlayerType::ruleBased1, {kHigh}, cases);
}

// Each lead leaves its scores on the cards: value, less the cards out above it, and what its suit earns.
TEST_F(PartnershipPlayTest, LeadScores) {
    using enum enumPlayerType;
    // Lacking spades as well, the opponents can neither follow a diamond nor ruff it.
    const std::vector<std::pair<int, Suit>> opponentsLackDiamondsAndSpades{
        {0, kDiamonds}, {2, kDiamonds}, {0, kSpades}, {2, kSpades}};
    const std::vector<std::pair<int, Suit>> othersLackClubs{{0, kClubs}, {2, kClubs}, {3, kClubs}};
    std::vector<std::pair<int, Suit>> othersLackClubsAndSpades = othersLackClubs;
    // With spades gone too, none of the other three can ruff a club, which lifts the bonus in the
    // solo rows from 500 to 1000.
    for (const int seat : {0, 2, 3}) othersLackClubsAndSpades.emplace_back(seat, kSpades);
    struct Case {
        const char* why;
        enumPlayerType kind;
        Position position;
        // One score for each card, in the order of the hand.
        std::vector<int> scores;
    };
    // D2 starts at 0 and loses 12 for the diamonds above it. The ten comes off wherever the
    // opponents are not all known to lack the suit: HA ends at 12 - 10 = 2, while D2 in a sure
    // suit keeps -12 + 1000 = 988. The partner's void alone earns 500 but still pays the ten,
    // which makes 478.
    const Case cases[] = {
        {"plain",
         ruleBased1,
         {.hand = "D9 HK S5", .played = "HA", .spadesBroken = true},
         {2 - 10, 11 - 10, 3 - 9 - 10 - 1}},
        {"a sure suit", ruleBased1, {.hand = "D2 HA", .voids = opponentsLackDiamondsAndSpades}, {0 - 12 + 1000, 2}},
        {"the partner's void, to cover its nil",
         ruleBased1,
         {.hand = "D2 HA", .bids = kPartnerNil, .voids = {{3, kDiamonds}}},
         {0 - 12 + 500 - 10, 2}},
        {"solo: a suit that all three lack",
         ruleBasedSingle,
         {.hand = "C2 HA", .voids = othersLackClubs},
         {-12 + 500, 2}},
        {"and spades too", ruleBasedSingle, {.hand = "C2 HA", .voids = othersLackClubsAndSpades}, {-12 + 1000, 2}},
    };
    for (const Case& c : cases) {
        const BotMatch match(c.kind, c.position);
        // Copied before the bot acts, since the card it plays may leave the seat's hand and its
        // score is wanted too.
        const Cards hand = match.seats[1]->hand;
        // Solo: all cards kept, no engine, no classic rules.
        arrangeRolls(c.kind == ruleBasedSingle ? std::vector<Roll>{kHigh, kHigh, {26, 100}} : std::vector<Roll>{kHigh});
        std::ignore = match.seats[1]->performAction(match.deck.stock, match.game.currentTrick);
        std::vector<int> scores;
        for (const Card* card : hand) scores.push_back(card->goodness);
        EXPECT_EQ(scores, c.scores) << c.why;
    }
}

TEST_F(PartnershipPlayTest, TheHumansCardsStayOutstanding) {
    // The human's lead, the six, is never reported to the bots: it does not lie between itself and the seven.
    for (const enumPlayerType kind : {enumPlayerType::ruleBased1, enumPlayerType::ruleBased2}) {
        const BotMatch match(kind, {.hand = "H3 H7", .table = "H6 H4", .next = "HK"});
        std::vector<CardValue>& hearts = match.logic(1).tracker.unplayedValues[kHearts];
        // Puts the six back as if nobody had announced it. The list is kept in rising order, so
        // the place is looked up; appending would break that order.
        hearts.insert(std::ranges::lower_bound(hearts, kSix), kSix);
        // ruleBased1 spends the first roll on runs and the second on the low lead, while
        // ruleBased2 needs only one. Two high rolls serve both.
        arrangeRolls({kHigh, kHigh});
        EXPECT_EQ(textOf(match.seats[1]->performAction({}, match.game.currentTrick)), "H3");
    }
}

TEST_F(PartnershipPlayTest, SecondHand) {
    // Seat 0 led and the partner is still to play. A sure winner is spent at once: HA, or H10 when
    // the only higher heart left is the bot's own ace. Otherwise the ten is tried on a nine, but
    // king and queen are held back, and the king goes up on a queen. On its own nil the bot sheds
    // H7, the highest card that stays under H9, and if both cards win it plays the lower one.
    const PlayCase cases[] = {
        {"cannot win", {"H3 H7", "H9"}, "H3"},
        {"the lowest discard", {"D9 C4", "H9"}, "C4"},
        {"of two, the earlier", {"D5 C5", "H9"}, "D5"},
        {"the cheapest ruff", {"D2 S3 SA", "H9"}, "S3"},
        {"a sure winner", {"H3 H10 HA", "H9"}, "HA"},
        {"nothing left to fear", {"H10 HA", "H9", "H2 H3 H4 H5 H6 H7 H8 HJ HQ HK"}, "H10"},
        {"a cheap try", {"H3 H10 HK", "H9"}, "H10"},
        {"saves the king", {"H3 HK", "H9"}, "H3"},
        {"but covers the queen", {"H3 HK", "HQ"}, "HK"},
        {"saves the queen", {"H3 HQ", "H9"}, "H3"},
        {"high over the partner's nil", {.hand = "H3 H10 HK", .table = "H9", .bids = kPartnerNil}, "HK"},
        {"or a low ruff", {.hand = "S3 SK", .table = "H9", .bids = kPartnerNil}, "S3"},
        {"under an opponent's nil", {.hand = "H3 H7 HA", .table = "H9", .bids = kPreviousNil}, "H3"},
        {"the highest loser on nil", {.hand = "H3 H7 HA", .table = "H9", .bids = kOwnNil}, "H7"},
        {"else the lowest winner", {.hand = "H10 HA", .table = "H9", .bids = kOwnNil}, "H10"},
    };
    expectFollows(cases);
}

TEST_F(PartnershipPlayTest, ThirdHandOverAnOpponent) {
    // Seat 3 led, seat 0 is winning, and `next` is the card of seat 2, who plays last. HK goes up
    // against HQ, but H10 is enough of a loss if HA takes the trick anyway. Both partners' tricks
    // count towards the bid: 2 + 4 against 3 + 3 frees the bot to overtake the nil. In the last
    // row 3 tricks equal 3 + 0, yet the partner's nil keeps the bid from counting as made, so H3
    // leaves the trick to seat 0.
    const PlayCase cases[] = {
        {"high when the last player cannot top it", {.hand = "H10 HK", .table = "H4 H9", .next = "HQ"}, "HK"},
        {"low when it can", {.hand = "H10 HK", .table = "H4 H9", .next = "HA"}, "H10"},
        {"or is void", {.hand = "H10 HK", .table = "H4 H9", .next = "D2"}, "H10"},
        {"the cheapest overruff", {"S2 S6 SA", "H4 S5"}, "S6"},
        {"no underruff", {"D9 S2", "H4 S5"}, "D9"},
        {"leaves a nil its trick", {.hand = "H3 HA", .table = "H4 H9", .bids = kPreviousNil}, "H3"},
        {"unless its own bid is made",
         {.hand = "H3 HA", .table = "H4 H9", .bids = kPreviousNil, .tricks = {0, 2, 0, 4}},
         "HA"},
        {"ducks on nil", {.hand = "H3 H8 HA", .table = "H4 H9", .bids = kOwnNil}, "H8"},
        {"even once that is lost",
         {.hand = "H3 H8 HA", .table = "H4 H9", .bids = kOwnNil, .tricks = {0, 1, 0, 0}},
         "H8"},
        {"a side with a nil has not made its bid",
         {.hand = "H3 HA", .table = "H4 H9", .bids = {0, 3, 3, 0}, .tricks = {0, 3, 0, 0}},
         "H3"},
    };
    expectFollows(cases);
}

TEST_F(PartnershipPlayTest, ThirdHandOverItsPartner) {
    // At seat 1 the lead came from seat 3 and seat 2 is last; at seat 0 the lead came from seat 2
    // and seat 1 is last. The seat also changes what the bot knows: seat 1 acts on the last
    // player's card and ruffs when HK is coming, while seat 0 goes by voids and the cards still
    // out. Over a low H6, seat 0's roll picks between HK and H9, which both shut out H7 and H8. H7
    // itself would shut out nothing, so H3 is played.
    const PlayCase cases[] = {
        {"rescues a nil", {.hand = "H3 H10 HA", .table = "H9 H4", .bids = kPartnerNil}, "H10"},
        {"even from a nil of its own", {.hand = "H3 H10 HA", .table = "H9 H4", .bids = {3, 0, 3, 0}}, "H10"},
        {"the last player is harmless",
         {.hand = "H3 HA", .table = "H9 H4", .seat = 0, .voids = {{1, kHearts}, {1, kSpades}}},
         "H3"},
        {"the last player may ruff", {.hand = "H3 HA", .table = "H9 H4", .seat = 0, .voids = {{1, kHearts}}}, "HA"},
        {"the lead is the best left", {.hand = "H3 HA", .table = "HJ H4", .played = "HQ HK", .seat = 0}, "H3"},
        {"its own card is the best left, whatever the roll",
         {.hand = "H3 HA", .table = "H6 H4", .seat = 0},
         "HA",
         {kHigh}},
        {"ruffs a lone higher card", {.hand = "D2 S3 S9", .table = "HQ H4", .next = "HK"}, "S3"},
        {"which only the human's side sees", {.hand = "D2 S3 S9", .table = "HQ H4", .next = "HK", .seat = 0}, "D2"},
        {"as it sees a harmless hand", {.hand = "H3 HA", .table = "H9 H4", .next = "H8"}, "H3"},
        {"where the other side plays its winner", {.hand = "H3 HA", .table = "H9 H4", .next = "H8", .seat = 0}, "HA"},
        {"an honour that shuts something out", {.hand = "H3 H9 HK", .table = "H6 H4", .seat = 0}, "HK", {kLow}},
        {"or the cheapest card that does", {.hand = "H3 H9 HK", .table = "H6 H4", .seat = 0}, "H9", {kHigh}},
        {"the ten is no honour to raise with", {.hand = "H3 H10 HK", .table = "H6 H4", .seat = 0}, "HK", {kLow}},
        {"but not one that shuts out nothing", {.hand = "H3 H7", .table = "H6 H4", .seat = 0}, "H3", {kHigh}},
        {"a jack is cheap enough", {.hand = "H3 HJ", .table = "H6 H4", .seat = 0}, "HJ", {kHigh}},
        {"the queen from king and queen", {.hand = "H3 HQ HK", .table = "HJ H4", .seat = 0}, "HQ"},
        {"the jack from king and jack", {.hand = "H3 HJ HK", .table = "H10 H4", .seat = 0}, "HJ", {kHigh}},
        {"ruffs a low lead", {.hand = "D2 S3", .table = "H8 H4", .seat = 0}, "S3"},
    };
    expectFollows(cases);
}

TEST_F(PartnershipPlayTest, FourthHand) {
    // Nobody plays after the bot, so the cheapest winner is enough: HJ over H9, with HA kept. On
    // nil, a bot that must win gives up HA rather than HJ, as the trick is its own either way.
    // Second hand it plays its lowest winner instead, since a later card may still beat that.
    const PlayCase cases[] = {
        {"wins cheaply", {"H3 HJ HA", "H9 H4 H5"}, "HJ"},
        {"stays under its partner", {"H3 H7 HA", "H4 H9 H5"}, "H3"},
        {"overtakes the partner's nil", {.hand = "H3 HJ HA", .table = "H4 H9 H5", .bids = kPartnerNil}, "HJ"},
        {"unless on nil itself", {.hand = "H3 H7 HA", .table = "H4 H9 H5", .bids = {3, 0, 3, 0}}, "H7"},
        {"leaves a nil its trick", {.hand = "H3 HA", .table = "H4 H5 H9", .bids = kPreviousNil}, "H3"},
        {"forced to win on nil, sheds its highest", {.hand = "HJ HA", .table = "H9 H4 H5", .bids = kOwnNil}, "HA"},
    };
    expectFollows(cases);
}

}  // namespace
}  // namespace spades::test
