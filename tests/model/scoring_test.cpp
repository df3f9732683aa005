/*
 * Checks scoring from one hand up to the end of a match. The pure functions get bids and tricks
 * directly and return hand scores, table rows and totals, taking the player's options as rules
 * when none are passed. Tests of whole matches go through endHand, which starts a hand, plants its
 * bids and tricks, and lets the game score it. The results of that are read back from the game's
 * histories or from the key-value store. Seats 1 and 3 form the human's team, seats 0 and 2 the
 * other one.
 */
#include "model/scoring.h"

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

class Scoring : public MatchFixture {
protected:
    /// Scores a hand as the next of `match`.
    static HandResult endHand(BotMatch& match, SeatRow bids, SeatRow tricks) {
        // Comes first so that the planted rows replace whatever the new hand starts with. A second
        // call on the same match continues it.
        match.game.playNewGame(true);
        match.game.handBids = bids;
        match.game.tricksTaken = tricks;
        return match.game.calculateNewLevelAndExperience();
    }

    static HandResult endFirstHand(bool solo, SeatRow bids, SeatRow tricks) {
        BotMatch match(solo ? enumPlayerType::ruleBasedSingle : enumPlayerType::ruleBased1);
        return endHand(match, bids, tricks);
    }

    // Reads the store itself, so a value that was not written through to it makes the check fail.
    static int stored(const char* key) { return engine::store().getInt(key); }
};

// The first case bids 4 + 3 and takes 8 tricks: 70 points plus 1 for the bag. Tricks of a lost nil
// do not help the partner's bid, so 3 tricks against a bid of 4 stay set even with 2 more from the
// nil: -40 - 100 = -140. Yet the row counts all 5 tricks against the bid of 4 and shows one bag.
TEST_F(Scoring, OneHandOfAPartnership) {
    struct Case {
        const char* why;
        int bid3, tricks3, bid1, tricks1;
        HandScore score;
        ScoreRow row;
        // Cases without rules of their own rely on the defaults: 100 for a nil, 200 for a blind
        // one, 1 point for an overtrick, and bags counted.
        ScoringRules rules = {};
    };
    // clang-format off
    const Case cases[] = {
        {"an overtrick",                 4, 6,  3, 2, {71, 1},   {7, 8, 1, 0, 71, 1, 0}},
        {"set",                          4, 3,  3, 3, {-70, 0},  {7, 6, 0, 0, -70, 0, 0}},
        {"a made nil",                   5, 5,  0, 0, {150, 0},  {5, 5, 0, 100, 150, 0, 0}},
        {"only the row bags a lost nil", 4, 4,  0, 2, {-60, 0},  {4, 6, 2, -100, -60, 2, 0}},
        {"its tricks do not help",       4, 3,  0, 2, {-140, 0}, {4, 5, 1, -100, -140, 1, 0}},
        {"two nils",                     0, 0,  0, 0, {200, 0},  {0, 0, 0, 200, 200, 0, 0}},
        {"a made blind nil",            14, 0,  3, 3, {230, 0},  {3, 3, 0, 200, 230, 0, 0}},
        {"a lost one",                  14, 1,  3, 3, {-170, 0}, {3, 4, 1, -200, -170, 1, 0}},
        {"cheaper nils",                14, 0,  0, 1, {50, 0},   {0, 1, 1, 50, 50, 1, 0}, {50, 100}},
        {"free overtricks are bags",     4, 6,  3, 3, {70, 2},   {7, 9, 2, 0, 70, 2, 0},  {.overtrickPoints = 0}},
        {"costly overtricks",            4, 6,  3, 3, {68, 2},   {7, 9, 2, 0, 68, 2, 0},  {.overtrickPoints = -1}},
        {"no bags in the row",           1, 7,  1, 6, {31, 11},  {2, 13, 0, 0, 31, 0, 0}, {.bagsPenalty = false}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(scoreRound(c.bid3, c.tricks3, c.bid1, c.tricks1, c.rules), c.score) << c.why;
        // Seats 0 and 2 are filler, since the row of the human team is the one compared.
        const History bids{{1, c.bid1, 1, c.bid3}};
        const History tricks{{0, c.tricks1, 0, c.tricks3}};
        EXPECT_EQ(scoreRows(false, 0, bids, tricks, c.rules)[kHumanTeam], c.row) << c.why;
    }
}

// These calls pass no rules, so the settings must supply them: 40 for the bid, 0 for two
// overtricks and 50 for the nil make 90.
TEST_F(Scoring, TheRulesAreThePlayersOptions) {
    settings().nilpoint.set(50);
    settings().blindnilpoint.set(150);
    settings().overtrick.set(0);
    settings().bagsPenalty.set(false);
    EXPECT_EQ(scoreRound(4, 6, kNil, 0), (HandScore{90, 2}));
    EXPECT_EQ(scoreRoundSingle(kBlindNil, 1), (HandScore{-150, 0}));
    EXPECT_EQ(calculateScoreValues(0, {{1, kNil, 1, 4}}, {{1, 0, 1, 6}})[kHumanTeam],
              (ScoreRow{4, 6, 0, 50, 90, 0, 0}));
}

TEST_F(Scoring, OneHandOfASoloMatch) {
    // There is no partner in a solo match, so each seat has a row of its own: a bid of 3 with 5
    // tricks is 32 points and 2 bags.
    EXPECT_EQ(scoreRoundSingle(kNil, 1), (HandScore{-100, 0}));
    EXPECT_THAT(calculateScoreValuesSingle(0, {{3, kBlindNil, kNil, 8}}, {{5, 0, 1, 7}}),
                testing::ElementsAre(ScoreRow{3, 5, 2, 0, 32, 2, 0}, ScoreRow{0, 0, 0, 200, 200, 0, 0},
                                     ScoreRow{0, 1, 1, -100, -100, 1, 0}, ScoreRow{8, 7, 0, 0, -80, 0, 0}));
}

// The human team's bags are 9, 1, 9 and 12. The second hand reaches 10, which costs 100 and leaves
// 0. The last goes from 9 to 21, which costs 200 and leaves 1. The penalty is reported in the hand
// that crosses the ten.
TEST_F(Scoring, BagsAreCarriedAndEveryTenCostAHundredInTheHandThatFillsThem) {
    const History bids{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}};
    const History tricks{{1, 5, 1, 6}, {5, 1, 5, 2}, {1, 5, 1, 6}, {0, 0, 0, 13}};
    const std::pair<int, int> carriedAndPenalty[] = {{9, 0}, {0, -100}, {9, 0}, {1, -200}};
    for (int hand = 0; hand < 4; ++hand) {
        const ScoreRow row = calculateScoreValues(hand, bids, tricks)[kHumanTeam];
        EXPECT_EQ(std::pair(row.carriedBags, row.penalty), carriedAndPenalty[hand]) << hand;
    }
    // The index is that of the last hand included, so -1 means that no hand has been played.
    EXPECT_EQ(calculateTotalScore(-1, bids, tricks), (TeamRow{0, 0}));
    EXPECT_EQ(calculateTotalScore(1, bids, tricks), (TeamRow{29 + 21 - 100, 20 + 28}));
    // The first number continues from the -50 after two hands. The last hand brings 122: 10 for
    // the bid, 12 overtricks and a nil of 100.
    EXPECT_EQ(calculateTotalScore(3, bids, tricks), (TeamRow{-50 + 29 + 122 - 200, 48 + 20 - 20}));
}

// The target here is 150: a nil and a made 5 reach it exactly, while 141 falls short. Winning the
// hand looks at the sign of the human side's points alone, so 100 - 100 = 0 counts as won, and so
// does 150 in a match lost to 180. A tie goes to the human if he shares it, otherwise to the lower
// seat.
TEST_F(Scoring, TheEndOfAMatch) {
    struct Case {
        const char* why;
        bool solo;
        SeatRow bids, tricks;
        bool handWon, gameOver, won;
        int winner;
    };
    // clang-format off
    const Case cases[] = {
        {"short of the target",        false, {4, 0, 4, 4},   {4, 0, 4, 5},  true,  false, false, 0},
        {"exactly the target",         false, {4, 0, 4, 5},   {4, 0, 4, 5},  true,  true,  true,  0},
        {"a tie goes to the human",    false, {0, 0, 6, 6},   {0, 0, 6, 6},  true,  true,  true,  0},
        {"the others are higher",      false, {0, 0, 8, 5},   {0, 0, 8, 5},  true,  true,  false, 1},
        {"zero points win the hand",   false, {2, 0, 2, 10},  {2, 0, 2, 9},  true,  false, false, 0},
        {"there is no losing limit",   false, {2, 14, 2, 14}, {2, 4, 2, 5},  false, false, false, 0},
        {"solo: a tie with the human", true,  {14, 6, 7, 14}, {0, 6, 7, 0},  true,  true,  true,  3},
        {"solo: a tie between bots",   true,  {6, 14, 14, 8}, {6, 0, 0, 7},  false, true,  false, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const HandResult result = endFirstHand(c.solo, c.bids, c.tricks);
        EXPECT_EQ(std::tuple(result.handWon, result.gameOver, result.won, result.winner),
                  std::tuple(c.handWon, c.gameOver, c.won, c.winner))
            << c.why;
    }
}

// A won match is worth 21 and a lost one 7. The human's own nil adds 18 in the won rows and 6 in
// the lost ones, while a partner's blind nil adds nothing. At a target of 250 the part for the
// match drops out, but the part for the nil and the payout remain.
TEST_F(Scoring, ExperienceAndPayout) {
    struct Case {
        int target;
        SeatRow bids, tricks;
        int experience;
        float payout;
    };
    // clang-format off
    const Case cases[] = {
        {200, {4, 14, 4, 5}, {4, 0, 4, 5}, 21, 2000},  // won
        {150, {4, 14, 4, 5}, {4, 0, 4, 5}, 21, 2000},
        {350, {4, 14, 4, 5}, {4, 0, 4, 5}, 21, 2000},
        {500, {4, 14, 4, 5}, {4, 0, 4, 5}, 21, 2000},
        {100, {4, 14, 4, 5}, {4, 0, 4, 5}, 21, 2000},  // counts as 150
        {200, {4, 5, 4, 14}, {4, 5, 4, 0}, 39, 2000},  // won with a nil
        {200, {14, 4, 5, 4}, {0, 4, 5, 4}, 7,  0},     // lost
        {200, {14, 5, 8, 0}, {0, 5, 8, 0}, 13, 0},     // lost with a nil
        {250, {4, 14, 4, 5}, {4, 0, 4, 5}, 0,  2000},  // the same at a target that the game does not offer
        {250, {4, 5, 4, 14}, {4, 5, 4, 0}, 18, 2000},
        {250, {14, 5, 8, 0}, {0, 5, 8, 0}, 6,  0},
    };
    // clang-format on
    settings().blindnilpoint.set(600);  // so that one hand reaches any target
    for (const Case& c : cases) {
        settings().losing_score.set(c.target);
        settings().playerXExperince.set(15);
        settings().playerXLevel.set(9);
        settings().coin.set(100);
        // One hand has to end the match, otherwise no experience or payout would be there to
        // compare.
        ASSERT_TRUE(endFirstHand(false, c.bids, c.tricks).gameOver);

        const int total = 15 + c.experience;
        EXPECT_EQ(stored("playerXExperince"), total);
        // The level is worked out again from the total, so the stored 9 has no influence. A total
        // of 36 gives level 2, and 54 gives level 3.
        EXPECT_EQ(stored("playerXLevel"), 1 + (total >= 20) + (total >= 48));
        // The values from before the match are kept next to the new ones.
        EXPECT_EQ(stored("playerXExperincePrevious"), 15);
        EXPECT_EQ(stored("playerXLevelPrevious"), 9);
        EXPECT_EQ(engine::store().getFloat("coin"), 100 + c.payout);
    }
}

TEST_F(Scoring, NilsAreCountedEveryHandAndMatchesAtTheirEndInTheBracketOfThePreviousLevel) {
    // Levels 25 and 26 lie on either side of a bracket limit, which makes visible which of the two
    // a counter used.
    settings().playerXLevelPrevious.set(25);
    settings().playerXLevel.set(26);
    BotMatch match(enumPlayerType::ruleBasedSingle);
    endHand(match, {4, 4, 5, kNil}, {4, 4, 5, 0});
    endHand(match, {4, 4, 4, kNil}, {4, 4, 4, 1});
    ASSERT_TRUE(endHand(match, {kBlindNil, 6, 7, kBlindNil}, {0, 6, 7, 0}).gameOver);

    std::map<std::string, int> counters;
    for (const auto& [key, value] : engine::store().contents()) {
        // The common prefix has 15 characters and is cut off, leaving the counter and its bracket.
        if (key.starts_with("playerYNumberOf")) counters[key.substr(15)] = stored(key.c_str());
    }
    // The nils of the first two hands go to the bracket of the stored previous level, 25. When the
    // third hand ends the match, its blind nil and the match itself are counted under 26. Keys of
    // solo matches end in B.
    const std::map<std::string, int> expected{
        {"NilsBEGINNERB", 2},      {"NilsWinBEGINNERB", 1},   {"BlindNilsINTERMEDIATEB", 1},
        {"GamesINTERMEDIATEB", 1}, {"LostsINTERMEDIATEB", 1}, {"BlindNilsWinINTERMEDIATEB", 1},
    };
    EXPECT_EQ(counters, expected);
    // Team histories are not filled in a solo match.
    EXPECT_TRUE(match.game.teamBagsHistory.empty());
}

TEST_F(Scoring, PartnershipCountersGoToTheBracketOfTheLevelBeforeTheMatch) {
    const auto counters = [] {
        std::map<std::string, int> values;
        for (const auto& [key, value] : engine::store().contents()) {
            if (key.starts_with("playerYNumberOf")) values[key.substr(15)] = stored(key.c_str());
        }
        return values;
    };
    struct Case {
        int level;
        std::string bracket;
        bool won;
    };
    const Case cases[] = {{25, "BEGINNER", true},  {26, "INTERMEDIATE", false}, {50, "INTERMEDIATE", true},
                          {51, "ADVANCED", false}, {75, "ADVANCED", true},      {76, "EXPERT", false}};
    for (const Case& c : cases) {
        settings().playerXLevel.set(c.level);
        // The cases share one store, so a snapshot is taken before the hand and the expected
        // increases are added to it. Two cases fall into the same bracket twice.
        std::map<std::string, int> expected = counters();
        for (const char* kind : {"Games", "Nils", "NilsWin"}) ++expected[kind + c.bracket];
        if (!c.won) ++expected["Losts" + c.bracket];

        // The human's nil is made either way; the other side's blind nil decides.
        const HandResult result = c.won ? endFirstHand(false, {4, 5, 4, kNil}, {2, 9, 2, 0})
                                        : endFirstHand(false, {kBlindNil, 4, 3, kNil}, {0, 9, 4, 0});
        // In the won case 100 + 54 = 154 beats a set pair. In the lost one the human's side has
        // 145, and the others reach 231 with their blind nil.
        ASSERT_EQ(std::pair(result.gameOver, result.won), std::pair(true, c.won)) << c.level;
        EXPECT_EQ(counters(), expected) << c.level;
    }
}

TEST_F(Scoring, OvertricksAreTheTricksAboveTheBid) {
    BotMatch match(enumPlayerType::ruleBased1);
    endHand(match, {3, 3, kNil, kBlindNil}, {5, 2, 4, 2});
    // The raw bid is subtracted and the result held at 0 or above. A nil is 0, so its 4 tricks all
    // count, while a blind nil is 14 and 2 tricks stay far below it.
    EXPECT_EQ(match.game.overtricks, (SeatRow{2, 0, 4, 0}));
}

TEST_F(Scoring, TheRowsOfAHandHoldThatHandAlone) {
    BotMatch match(enumPlayerType::ruleBased1);
    endHand(match, {1, 1, 1, 1}, {1, 5, 1, 6});
    endHand(match, {kNil, 1, 2, 1}, {1, 5, 0, 7});
    EXPECT_EQ(match.game.overtricksHistory, (History{{0, 4, 0, 5}, {1, 4, 0, 6}}));
    // The second hand has ten bags of its own, which become 0 with a penalty of 100. Had the 9
    // from the first hand been carried in, 9 would be left over.
    EXPECT_EQ(match.game.teamBagsHistory, (TeamHistory{{9, 0}, {0, 0}}));
    // The other side bids 2 and takes nothing for it, which is -20, and loses its nil for another
    // -100.
    EXPECT_EQ(match.game.teamHandScoreHistory, (TeamHistory{{29, 20}, {30 - 100, -120}}));
}

}  // namespace
}  // namespace spades::test
