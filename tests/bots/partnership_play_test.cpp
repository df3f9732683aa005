#include "bots/play_cases.h"

namespace spades::test {
namespace {

class PartnershipPlayTest : public MatchFixture {
protected:
    /// Both strategies follow alike, once the first has rolled to keep all its cards.
    static void expectFollows(std::span<const PlayCase> cases) {
        expectPlays(enumPlayerType::ruleBased1, {kHigh}, cases);
        expectPlays(enumPlayerType::ruleBased2, {}, cases);
    }
};

TEST_F(PartnershipPlayTest, TrackingFollowsTheReportedCards) {
    const BotMatch match(enumPlayerType::ruleBased1,
                         {.hand = "H2 H3 H4 H5 H6", .table = "C9 D3", .played = "H7 H8 H9 H10 HJ HQ HK"});
    PlayLogic& bot = match.logic(1);
    EXPECT_THAT(bot.tracker.unplayedValues[kHearts], testing::ElementsAre(kAce));
    EXPECT_TRUE(bot.tracker.isVoid(0, kClubs));
    EXPECT_FALSE(bot.tracker.isVoid(0, kDiamonds));
    EXPECT_FALSE(bot.tracker.isVoid(3, kClubs));

    bot.notifyPlay({}, 2, cardOf("HA"));
    for (const int seat : kAllSeats) EXPECT_TRUE(bot.tracker.isVoid(seat, kHearts));
}

TEST_F(PartnershipPlayTest, ALowRollPlaysTheTopOfARun) {
    const PlayCase cases[] = {
        {"a run", {"H9 H10 HJ", "H2 H3 H4"}, "HJ", {kLow}},
        {"the same with a high roll", {"H9 H10 HJ", "H2 H3 H4"}, "H9", {kHigh}},
        {"a played card does not close a gap", {"H9 HJ", "H2 H3 H4", "H10"}, "H9", {kLow}},
        {"the ace beside a joker", {.hand = "SA S13", .table = "S2 S3 S4", .trumps = Trumps::jokers}, "S13", {kLow}},
        {"no card at a full table", {"H9", "H2 H3 H4 H5"}, "-"},
        {"nor from an empty hand", {"", "H2"}, "-"},
    };
    expectPlays(enumPlayerType::ruleBased1, {}, cases);
}

TEST_F(PartnershipPlayTest, Leads) {
    const PlayCase cases[] = {
        {"the best card", {"D5 C9 HA"}, "HA"},
        {"fewer cards out above it", {.hand = "D9 C9", .played = "CJ"}, "C9"},
        {"a side card before an equal spade", {.hand = "HA SA", .spadesBroken = true}, "HA"},
        {"no king under the ace", {"D10 HK"}, "D10"},
        {"but once that is gone", {.hand = "D10 HK", .played = "HA"}, "HK"},
        {"no queen under the king", {.hand = "D10 HQ", .played = "HA"}, "D10"},
        {"any honour to cover a nil", {.hand = "D10 HK", .bids = kPartnerNil}, "HK"},
        {"better still the partner's void", {.hand = "D2 HA", .bids = kPartnerNil, .voids = {{3, kDiamonds}}}, "D2"},
        {"a suit that nobody can beat",
         {.hand = "D2 HA", .voids = {{0, kDiamonds}, {2, kDiamonds}, {0, kSpades}, {2, kSpades}}},
         "D2"},
        {"a suit both opponents lack", {.hand = "D10 HA", .voids = {{0, kDiamonds}, {2, kDiamonds}}}, "D10"},
        {"low against a nil", {.hand = "D5 C9 HA", .bids = kPreviousNil}, "D5"},
        {"not once it is broken", {.hand = "D5 C9 HA", .bids = kPreviousNil, .tricks = {1, 0, 0, 0}}, "HA"},
        {"low after bidding nil, broken or not", {.hand = "D5 C9 HA", .bids = kOwnNil, .tricks = {0, 1, 0, 0}}, "D5"},
        {"late, a beatable spade", {.hand = "D10 SJ", .spadesBroken = true}, "SJ", {kHigh}},
        {"or sometimes not", {.hand = "D10 SJ", .spadesBroken = true}, "D10", {kLow}},
        {"but early always", {.hand = "D10 C2 C4 C6 SJ", .spadesBroken = true}, "SJ", {kLow}},
    };
    expectPlays(enumPlayerType::ruleBased1, {kHigh}, cases);
}

TEST_F(PartnershipPlayTest, SecondHand) {
    const PlayCase cases[] = {
        {"cannot win", {"H3 H7", "H9"}, "H3"},
        {"the lowest discard", {"D9 C4", "H9"}, "C4"},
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
    };
    expectFollows(cases);
}

TEST_F(PartnershipPlayTest, ThirdHandOverItsPartner) {
    const PlayCase cases[] = {
        {"rescues a nil", {.hand = "H3 H10 HA", .table = "H9 H4", .bids = kPartnerNil}, "H10"},
        {"the last player is harmless",
         {.hand = "H3 HA", .table = "H9 H4", .seat = 0, .voids = {{1, kHearts}, {1, kSpades}}},
         "H3"},
        {"the lead is the best left", {.hand = "H3 HA", .table = "HJ H4", .played = "HQ HK", .seat = 0}, "H3"},
        {"ruffs a lone higher card", {.hand = "D2 S3 S9", .table = "HQ H4", .next = "HK"}, "S3"},
        {"which only the human's side sees", {.hand = "D2 S3 S9", .table = "HQ H4", .next = "HK", .seat = 0}, "D2"},
        {"as it sees a harmless hand", {.hand = "H3 HA", .table = "H9 H4", .next = "H8"}, "H3"},
        {"where the other side plays its winner", {.hand = "H3 HA", .table = "H9 H4", .next = "H8", .seat = 0}, "HA"},
        {"an honour that shuts something out", {.hand = "H3 H9 HK", .table = "H6 H4", .seat = 0}, "HK", {kLow}},
        {"or the cheapest card that does", {.hand = "H3 H9 HK", .table = "H6 H4", .seat = 0}, "H9", {kHigh}},
        {"but not one that shuts out nothing", {.hand = "H3 H7", .table = "H6 H4", .seat = 0}, "H3", {kHigh}},
        {"the queen from king and queen", {.hand = "H3 HQ HK", .table = "HJ H4", .seat = 0}, "HQ"},
        {"the jack from king and jack", {.hand = "H3 HJ HK", .table = "H10 H4", .seat = 0}, "HJ", {kHigh}},
        {"ruffs a low lead", {.hand = "D2 S3", .table = "H8 H4", .seat = 0}, "S3"},
    };
    expectFollows(cases);
}

TEST_F(PartnershipPlayTest, FourthHand) {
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
