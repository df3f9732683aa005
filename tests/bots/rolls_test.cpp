/*
 * Checks how many random numbers each decision draws, for the two partnership strategies and the
 * solo one. Each case lists the rolls that its decision should use, and a draw taken afterwards
 * shows whether the generator has moved on by exactly that many. Which card is played does not
 * matter here.
 */
#include "bots/play_cases.h"
#include "services/core/operations.h"

namespace spades::test {
namespace {

using Rolls = MatchFixture;

// The range is wide so that two places in the sequence hardly ever give the same number. With 1 to
// 100, a miscount could pass about once in a hundred times.
int nextDraw() {
    return Operations::getRandomNumber(0, 1'000'000'000);
}

// A roll too many or too few need not change the card, but it changes everything after it in a seeded run.
TEST_F(Rolls, EachDecisionTakesItsRollsAndNoOthers) {
    using enum enumPlayerType;
    struct Case {
        const char* why;
        enumPlayerType kind;
        Position position;
        std::vector<Roll> rolls;
    };
    constexpr Roll kAny{1, 100};
    const char* hand = "D3 D7 C2 C10 H3 HK";
    // The solo leads show the chain: the first roll is for runs, the second for the engine, the
    // third comes only after a high second, and the fourth only for a scored lead with no nil to
    // attack.
    const Case cases[] = {
        {"a lead rolls for the endgame, however early", ruleBased1, {hand}, {kAny, kAny}},
        {"not to cover a nil", ruleBased1, {.hand = hand, .bids = kPartnerNil}, {kAny}},
        {"nor to attack one", ruleBased1, {.hand = hand, .bids = kPreviousNil}, {kAny}},
        {"a single card is rolled for too", ruleBased1, {"H3", "H9"}, {kAny}},
        {"third hand over a low lead", ruleBased1, {.hand = hand, .table = "H6 H4", .seat = 0}, {kAny, kAny}},
        {"the classic leads take none", ruleBased2, {hand}, {}},
        {"nor does a lead on nil", ruleBased2, {.hand = hand, .bids = kOwnNil}, {}},
        {"nor does following", ruleBased2, {hand, "H9"}, {}},
        {"but for a low lead, even when void", ruleBased2, {.hand = "D2 S3", .table = "H10 H4", .seat = 0}, {kAny}},
        {"the jack is not low", ruleBased2, {.hand = "D2 S3", .table = "HJ H4", .seat = 0}, {}},
        {"solo: the engine's lead", ruleBasedSingle, {hand}, {kAny, kLow}},
        {"the classic lead", ruleBasedSingle, {hand}, {kAny, kHigh, {1, 25}}},
        {"the scored lead", ruleBasedSingle, {hand}, {kAny, kHigh, {26, 100}, kAny}},
        {"the same against a nil", ruleBasedSingle, {.hand = hand, .bids = kPreviousNil}, {kAny, kHigh, {26, 100}}},
        {"and on nil", ruleBasedSingle, {.hand = hand, .bids = kOwnNil}, {kAny, kHigh}},
        {"a low lead is nothing to it", ruleBasedSingle, {.hand = hand, .table = "H6 H4", .seat = 0}, {kAny}},
    };
    for (const Case& c : cases) {
        const BotMatch match(c.kind, c.position);
        arrangeRolls(c.rolls);
        // Skips one draw for each listed roll and keeps the next as the mark. Both passes start
        // from the same arrangement, so an action that draws once too often or too seldom ends on
        // another number.
        for (std::size_t i = 0; i < c.rolls.size(); ++i) std::ignore = Operations::getRandomNumber(1, 100);
        const int expected = nextDraw();

        arrangeRolls(c.rolls);
        match.seats[c.position.seat]->performAction(match.deck.stock, match.game.currentTrick);
        EXPECT_EQ(nextDraw(), expected) << c.why;
    }
}

}  // namespace
}  // namespace spades::test
