/*
 * Checks how a rule-based bot marks its winners, picks a lead and follows suit. Each position is
 * written as text and becomes a BotMatch in which seat 1 is the bot under test and seat 3 its
 * partner. The marks are stored on the cards themselves and are read when a lead is chosen, so a
 * mark set earlier can still decide a later play.
 */
#include "bots/classic_leads.h"

#include "bots/play_cases.h"
#include "bots/play_logic2.h"

namespace spades::test {
namespace {

using ClassicLeadsTest = MatchFixture;
constexpr enumPlayerType kSecond = enumPlayerType::ruleBased2;
constexpr const char* kEverySpade = "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA";
// Leaves exactly one spade out, enough to hold back the rules that wait until all thirteen are
// gone.
constexpr const char* kAllSpadesButTheAce = "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK";

TEST_F(ClassicLeadsTest, Marks) {
    struct Case {
        const char* why;
        Position position;
        std::vector<int> marks;
    };
    // The marks follow the order of the hand. With the ace gone, H3 HQ marks the queen 2 but a
    // bare HQ gets 0; a jack needs two guards, so D3 D4 DJ earns a 2 and H3 HJ does not. HA rises
    // from 3 to 4 once the last spade has been played and nothing can ruff it.
    const Case cases[] = {
        {"top cards", {"H3 HK HA SA"}, {0, 3, 3, 4}},
        {"a guarded queen", {.hand = "H3 HQ", .played = "HA"}, {0, 2}},
        {"a bare one", {.hand = "HQ", .played = "HA"}, {0}},
        {"a jack needs two guards", {.hand = "D3 D4 DJ H3 HJ", .played = "DA HA"}, {0, 0, 2, 0, 0}},
        {"everybody is void", {.hand = "C2 C7", .voids = {{0, kClubs}, {2, kClubs}, {3, kClubs}}}, {3, 3}},
        {"no spade is left", {.hand = "HA", .played = kEverySpade}, {4}},
        {"one is", {.hand = "HA", .played = kAllSpadesButTheAce}, {3}},
        {"jokers are overlooked", {.hand = "SA", .trumps = Trumps::jokers}, {4}},
    };
    for (const Case& c : cases) {
        const BotMatch match(kSecond, c.position);
        // The result is written to winStatus on the cards of the hand, which is where the loop
        // below reads it.
        ClassicLeads(match.logic(1)).MarkWinningCards();
        std::vector<int> marks;
        for (const Card* card : match.seats[1]->hand) marks.push_back(card->winStatus);
        EXPECT_EQ(marks, c.marks) << c.why;
    }
}

TEST_F(ClassicLeadsTest, TheRulesInTheirOrder) {
    // The rules apply in order, so a hand must slip past the earlier ones to reach the rule it
    // tests. Pairs of rows change one fact: C4 HK HA leads C4 with S2 beside it and HA without. In
    // D2 D4 D6 D8 D9 the fourth from the top is D4. Nil counts as lost once seat 1 has a trick,
    // and the ordinary rules return.
    const PlayCase cases[] = {
        {"a winner once the spades are gone", {.hand = "D4 DA HJ HQ HK", .played = kEverySpade}, "DA"},
        {"not while one is out", {.hand = "D4 DA HJ HQ HK", .played = kAllSpadesButTheAce}, "HK"},
        {"the highest of only spades", {"S3 S9"}, "S9"},
        {"a singleton, to ruff later", {"C4 HK HA S2"}, "C4"},
        {"not without a spade", {"C4 HK HA"}, "HA"},
        {"five spades", {.hand = "HK HA S2 S3 S4 S5 S9", .spadesBroken = true}, "S9"},
        {"not four", {.hand = "HK HA S2 S3 S4 S9", .spadesBroken = true}, "HA"},
        {"three honours before two", {"DK DA H10 HJ HQ HA"}, "HQ"},
        {"never in spades", {.hand = "D10 DJ SQ SK SA", .spadesBroken = true}, "DJ"},
        {"the top of a suit with touching honours", {"D2 DA C10 CJ CK"}, "CK"},
        {"a short ace", {"D2 D4 D6 D8 H3 HA"}, "HA"},
        {"else fourth of the longest suit", {"D2 D4 D6 D8 D9 H3 H5 HA"}, "D4"},
        {"the partner's void", {.hand = "D2 D4 D6 C5 C9", .voids = {{3, kClubs}}}, "C5"},
        {"if the partner can ruff", {.hand = "D2 D4 D6 C5 C9", .voids = {{3, kClubs}, {3, kSpades}}}, "D2"},
        {"a side winner", {"D2 D4 D6 H3 H5 HA"}, "HA"},
        {"unless it would be ruffed", {"D2 D4 D6 H3 H5 HA", "", "H2 H4 H6 H7 H8 H9 H10 HJ HQ"}, "D2"},
        {"goodness while on nil", {.hand = "D5 D9 HK HA", .bids = kOwnNil}, "D5"},
        {"or while the partner is", {.hand = "C4 HA HK S2", .bids = kPartnerNil}, "HA"},
        {"the rules again once it is lost", {.hand = "D5 D9 HK HA", .bids = kOwnNil, .tricks = {0, 1, 0, 0}}, "HA"},
    };
    expectPlays(kSecond, {}, cases);
}

TEST_F(ClassicLeadsTest, ReturnsTheSuitThatThePartnerLedLastWhileFourSpadesAreOut) {
    // Nine spades played leave four out, and the partner's clubs are returned with C9; a tenth
    // leaves three, and the bot leads D2 instead.
    const std::pair<const char*, const char*> cases[] = {{"S2 S3 S4 S5 S6 S7 S8 S9 S10", "C9"},
                                                         {"S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ", "D2"}};
    for (const auto& [played, expected] : cases) {
        BotMatch match(kSecond, {.hand = "D2 D4 D6 C5 C9 H3 H8", .played = played});
        // The partner in seat 3 led hearts first and clubs last. The later heart from seat 0 must
        // not count, and the bot holds hearts, so a mistake would show in its lead.
        for (const auto& [led, seat] : {std::pair{"H2", 3}, {"C2", 3}, {"H4", 0}}) {
            Card& lead = match.game.rounds.emplace_back().cards[0];
            lead = cardOf(led);
            // Set after the assignment, which replaces the whole card and with it any owner set
            // before.
            lead.ownerSeat = seat;
        }
        EXPECT_EQ(textOf(match.seats[1]->performAction({}, {})), expected);
    }
}

TEST_F(ClassicLeadsTest, LeadFunctionsAtTheEdges) {
    const BotMatch match(kSecond, {"D2 D5 C3 S4", "H9"});
    const ClassicLeads leads(match.logic(1));
    const Cards& hand = match.seats[1]->hand;
    const std::pair<const char*, int> values[] = {{"D5", -11}, {"S4", 15}, {"H7", 5}};
    for (const auto& [text, value] : values) {
        const Card card = cardOf(text);
        EXPECT_EQ(leads.GetCardVal(&card), value) << text;
    }
    EXPECT_EQ(textOf(leads.GetHighCard(kDiamonds, hand)), "D5");
    // D5 at -11 is still found, but D2 alone at -14 is not, so no card can come back even for a
    // suit that is in the hand.
    EXPECT_EQ(textOf(leads.GetHighCard(kDiamonds, {hand[0]})), "-") << "a discarded two counts -14";
    EXPECT_EQ(ClassicLeads::LongestSuit({}), kNoSuit);
    // The lone spade is passed over: only a side suit counts as a singleton.
    EXPECT_EQ(ClassicLeads::HaveSingleton(LooseCards("D2 D3 S4").cards), kNoSuit);
    EXPECT_EQ(leads.LastSuitLed(3), kNoSuit);
}

TEST_F(ClassicLeadsTest, AMarkFromAnEarlierHandStillCounts) {
    BotMatch match(kSecond, {"D2 D4 D6 H3 H5"});
    // The five of hearts is no winner by itself here. Its lead shows that marking the hand does
    // not first wipe the marks already there.
    match.seats[1]->hand.back()->winStatus = kSuitWinner;
    EXPECT_EQ(textOf(match.seats[1]->performAction({}, {})), "H5");
}

TEST_F(ClassicLeadsTest, TheFollowPlayThatIsHeldInReserve) {
    // The number of cards on the table gives the bot's turn: one makes it second, three make it
    // fourth. Against H9 H4 H5 the H10 is enough, so the king is kept, whereas in third place HK
    // is played. On nil, H8 is the highest card that stays under H9.
    const PlayCase cases[] = {
        {"ducks on nil", {.hand = "H3 H8 HA", .table = "H9", .bids = kOwnNil}, "H8"},
        {"second: a marked winner", {"H3 HA", "H9"}, "HA"},
        {"second: a ruff", {"D2 S4", "H9"}, "S4"},
        {"second: else low", {"H3 HK", "H9"}, "H3"},
        {"third: high", {"H3 H10 HK", "H4 H9"}, "HK"},
        {"under the partner, a lone winner", {"D2 D5 CA S4", "H9 H4"}, "CA"},
        {"or else the lowest discard", {"D3 D5 CK S2", "H9 H4"}, "D3"},
        {"over the partner's nil", {.hand = "H3 H10 HK", .table = "H4 H9 H5", .bids = kPartnerNil}, "H10"},
        {"fourth: cheaply", {"H3 H10 HK", "H9 H4 H5"}, "H10"},
    };
    for (const PlayCase& c : cases) {
        const BotMatch match(kSecond, c.position);
        auto& bot = dynamic_cast<PlayLogic2&>(match.logic(1));
        // The chosen card is dropped. The call comes first for the state that it leaves in the
        // bot, and GetFollowCard is then asked directly.
        std::ignore = bot.play(bot.hand(), match.game.currentTrick);
        EXPECT_EQ(textOf(bot.GetFollowCard(bot.hand())), c.expected) << c.why;
    }
}

}  // namespace
}  // namespace spades::test
