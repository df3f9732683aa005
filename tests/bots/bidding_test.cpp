/*
 * Checks the bids for fixed hands under several rules, and the worth of a single suit on its own.
 * Whole hands go through bidFor, which gives the final rounded bid. Heart holdings go through
 * ProcessSuit together with a number of free spades, and give points and the spades used up, which
 * are then no longer there for another suit.
 */
#include "bots/bidding.h"

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using Mode = Settings::enumSettingBiddingMode;

TEST(Bidding, WorkedHands) {
    struct Case {
        const char* why;
        const char* hand;
        int bid;
        BiddingRules rules = {};
    };
    const char* strong = "D4 DQ DK C6 C8 C9 H3 H7 HA S2 S5 SK SA";
    const char* weak = "D3 D7 D9 D10 C4 C8 H2 H5 H6 H8 HJ S3 S4";
    const char* threeLowSpades = "D3 D7 D9 C2 C4 C8 C10 H5 H6 H8 S2 S5 S7";
    // Many neighbouring rows differ in one detail, and that detail explains the change of bid.
    // With the same side cards, S10 SJ SQ gives 2 and S9 S10 SJ gives 1, so the extra third needs
    // three spades above the nine. The weak hand bids 0, 1 once nil is off, its two spades in
    // mirror, and 0 in whiz even with nil off.
    const Case cases[] = {
        {"three and a half rounds up", strong, 4},
        {"a void uses up spades", "D2 D5 D6 DK DA H3 H4 H7 H9 HJ S3 S8 SQ", 4},
        {"clubs get the spades first", "C2 C3 H2 H3 H4 H5 H6 H7 H8 H9 HQ S2 S3", 2},
        {"every spade", "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA", 7},
        {"three high spades tip a third", "D2 D3 D4 DQ C2 C3 C4 H2 H3 H4 S10 SJ SQ", 1},
        {"which can round a bid up", "D3 D4 DQ DA C2 C3 C4 H2 H3 H4 S10 SJ SQ", 2},
        {"the nine itself is not above the nine", "D3 D4 DQ DA C2 C3 C4 H2 H3 H4 S9 S10 SJ", 1},
        {"the spades that ruff are the lowest", "D2 D3 D4 D5 C2 H2 H3 H4 H5 S2 S5 SK SA", 4},
        {"clubs take the spades before diamonds", "D2 D3 H2 H3 H4 H5 H6 H7 H8 H9 S2 S3 S4", 2},
        {"a void and two spades make too much for nil", "D2 D3 D4 D5 D6 D7 H2 H3 H4 H5 H6 S3 S4", 2},
        {"a queen forbids nil", "D3 D7 D9 D10 C4 C8 H2 H5 H6 H8 HQ S3 S4", 1},
        {"nil", weak, 0},
        {"no nil when it is off", weak, 1, {.nilAllowed = false}},
        {"nil despite three spades", threeLowSpades, 0},
        {"unless it is off", threeLowSpades, 1, {.nilAllowed = false}},
        {"or one is the jack", "D3 D7 D9 C2 C4 C8 C10 H5 H6 H8 S2 S5 SJ", 1},
        {"a guarded jack is safe", "D3 D7 D9 C2 C4 C8 H5 H6 H8 S2 S3 S5 SJ", 0},
        {"a worthless king still forbids nil", "D2 D3 D4 D5 D6 DK C2 C3 C4 H2 H3 H4 S2", 1},
        {"the jokers are the ace and king", "D3 D4 D5 D6 C3 C4 C5 H3 H4 H5 S2 S13 S14", 2, {Trumps::jokers}},
        {"and the printed ones are not", "D3 D4 D5 D6 C3 C4 C5 H3 H4 H5 S2 SK SA", 1, {Trumps::jokers}},
        {"mirror", weak, 2, {.mode = Mode::mirror}},
        {"whiz bids the spades", "D4 DQ DK DA C6 C8 CA H3 H7 HK HA S2 S5", 2, {.mode = Mode::whiz}},
        {"or nil, even when that is off", weak, 0, {.mode = Mode::whiz, .nilAllowed = false}},
        {"whiz without spades", "D4 DQ DK DA C6 C8 CK CA H3 H7 HQ HK HA", 0, {.mode = Mode::whiz}},
    };
    for (const Case& c : cases) EXPECT_EQ(bidFor(LooseCards(c.hand).cards, c.rules), c.bid) << c.why;
}

TEST(Bidding, WhatASuitIsWorth) {
    struct Case {
        const char* cards;
        int freeSpades;
        float points, spadesUsed;
    };
    // Points less spadesUsed is what the high cards earn themselves: HA with three free spades
    // gives 2.66 - 1.66 = 1. The last four rows add small cards to the same three honours, and the
    // points fall from 1.83 through 1.33 and 0.5 to 0 as the suit grows longer.
    const Case cases[] = {
        {"", 1, 1, 1},
        {"", 2, 1.66f, 1.66f},
        {"", 5, 2.33f, 2.33f},
        {"", 0, 0, 0},
        {"H5", 1, 0, 0},
        {"H5", 2, 1, 1},
        {"H5 H7", 1, 0, 0},
        {"H5 H7", 3, 1, 1},
        {"HK", 1, 0, 0},
        {"HA", 3, 2.66f, 1.66f},
        {"H2 HK", 2, 1.66f, 0.66f},
        {"H2 HQ HK", 3, 1, 0},
        {"H2 HQ HK HA", 0, 1.83f, 0},
        {"H2 H3 HQ HK HA", 0, 1.33f, 0},
        {"H2 H3 H4 HQ HK HA", 0, 0.5f, 0},
        {"H2 H3 H4 H5 HQ HK HA", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The temporary LooseCards lasts until the end of the full expression, so its cards stay
        // usable throughout the call. Hearts are asked for in every row, so an empty holding
        // counts as a void.
        const SuitWorth worth = ProcessSuit(LooseCards(c.cards).cards, kHearts, c.freeSpades, Trumps::standard);
        EXPECT_FLOAT_EQ(worth.points, c.points) << c.cards;
        EXPECT_FLOAT_EQ(worth.spadesUsed, c.spadesUsed) << c.cards;
    }
}

}  // namespace
}  // namespace spades::test
