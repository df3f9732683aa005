/*
 * Checks the solo strategy, in which the seat across is an opponent like the others. The first two
 * tests go through performAction with arranged rolls and so cover the whole decision, including
 * which of three ways to lead is taken. The last two ask PlayLogicSingle directly, on the match's
 * own game, for its picks, bids and legal cards, and arrange no rolls.
 */
#include <set>

#include "bots/normal_game_engine.h"
#include "bots/play_cases.h"

namespace spades::test {
namespace {

using SoloPlay = MatchFixture;
constexpr enumPlayerType kSolo = enumPlayerType::ruleBasedSingle;

TEST_F(SoloPlay, TheRollsChooseAmongThreeWaysToLead) {
    // The rolls are read in turn: the shared kHigh keeps all cards, a low second roll picks the
    // engine, and after a high one the third separates 1 to 25 from 26 to 100.
    constexpr Roll kClassic{1, 25};
    constexpr Roll kScored{26, 100};
    const char* hand = "D3 D7 C2 C10 CJ H4 H6 HA";
    const std::vector<std::pair<int, Suit>> noClubs{{0, kClubs}, {2, kClubs}, {3, kClubs}};
    // In the row where all three lack clubs, C2 scores 0 - 12 + 500 = 488 against 12 - 10 = 2 for
    // HA. With kPartnerNil the bot leads its low C2 to attack the nil, where a partner would lead
    // an honour to cover it.
    const PlayCase cases[] = {
        {"the engine", {hand}, "D3", {kLow}},
        {"the classic rules", {hand}, "CJ", {kHigh, kClassic}},
        {"fifty-one is not the engine's", {hand}, "CJ", {{51, 51}, kClassic}},
        {"twenty-five is the classic rules'", {hand}, "CJ", {kHigh, {25, 25}}},
        {"goodness", {hand}, "HA", {kHigh, kScored}},
        {"never the classic rules on nil", {.hand = hand, .bids = kOwnNil}, "C2", {kHigh, kClassic}},
        {"nor its partner rules", {.hand = "D2 D4 D6 C5 C9", .voids = {{3, kClubs}}}, "D2", {kHigh, kClassic}},
        {"a suit that all three lack", {.hand = "C2 HA", .voids = noClubs}, "C2", {kHigh, kScored}},
        {"earns nothing on nil", {.hand = "C2 HA", .bids = kOwnNil, .voids = noClubs}, "C2", {kHigh}},
        {"the seat across is an opponent too", {.hand = hand, .bids = kPartnerNil}, "C2", {kHigh, kScored}},
    };
    expectPlays(kSolo, {kHigh}, cases);
}

TEST_F(SoloPlay, Follows) {
    // Only the bot's own tricks count towards its bid: 3 against 3 free it to take a nil's trick.
    // Once its own nil is lost it plays to win, where the partnership strategies go on ducking. In
    // the cheap third-hand row the void marks of seat 2 decide, although its next card is given as
    // HQ, so H10 is held to be enough. A nil winning with H9 is left its trick even if another nil
    // has ducked, but not while a nil at seat 2 has yet to play.
    const PlayCase cases[] = {
        {"under a nil's lead", {.hand = "H3 H9", .table = "H5", .bids = kPreviousNil}, "H3"},
        {"even on nil itself", {.hand = "H3 H7 HA", .table = "H9", .seat = 0, .bids = {0, 3, 3, 0}}, "H3"},
        {"ducks on nil", {.hand = "H3 H7 HA", .table = "H9", .bids = kOwnNil}, "H7"},
        {"but wins once that is lost", {.hand = "H3 HA", .table = "H9", .bids = kOwnNil, .tricks = {0, 1, 0, 0}}, "HA"},
        {"third: overtakes the seat across", {.hand = "H3 H10 HK", .table = "H9 H4", .next = "HQ"}, "HK"},
        {"cheaply when the last seat is known to be harmless",
         {.hand = "H3 H10 HK", .table = "H9 H4", .next = "HQ", .voids = {{2, kHearts}, {2, kSpades}}},
         "H10"},
        {"a nil that has ducked gives way to one that is winning",
         {.hand = "H3 HA", .table = "H9 H4", .bids = {0, 3, 3, 0}},
         "H3"},
        {"and wins once its own nil is lost",
         {.hand = "H3 H8 HA", .table = "H4 H9", .next = "D2", .bids = kOwnNil, .tricks = {0, 1, 0, 0}},
         "HA"},
        {"a nil that is yet to play hides it", {.hand = "H3 HA", .table = "H9 H4", .bids = {3, 3, 0, 0}}, "HA"},
        {"with its bid made it takes the trick",
         {.hand = "H3 HA", .table = "H4 H9", .bids = kPreviousNil, .tricks = {0, 3, 0, 0}},
         "HA"},
        {"fourth: leaves a nil its trick", {.hand = "H3 HA", .table = "H4 H9 H5", .bids = kPartnerNil}, "H3"},
        {"but not a broken one",
         {.hand = "H3 HJ HA", .table = "H4 H9 H5", .bids = kPartnerNil, .tricks = {0, 5, 0, 1}},
         "HJ"},
        {"and wins once its own nil is lost, fourth too",
         {.hand = "H3 H8 HA", .table = "H4 H9 H5", .bids = kOwnNil, .tricks = {0, 1, 0, 0}},
         "HA"},
    };
    expectPlays(kSolo, {kHigh}, cases);
}

// Counting decides when a suit is worn. For a lead from HQ HA, 8 played and 2 held make ten and
// stop the ace; 7 and 2 do not. Following H9 with H3 H10 HA, 3 + 1 + 6 = 10 still brings the ace,
// and one more heart brings H10 instead. For a ruff, nine played and the HK on the table are not
// enough, while tenHearts and the HK make eleven.
TEST_F(SoloPlay, TheTrumpEngine) {
    const char* tenHearts = "H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ";
    // Where it picks at random, every card that it may pick.
    const PlayCase cases[] = {
        {"second best of the freshest suit", {"C7 CQ H4 H9 HK HA S5"}, "C7"},
        {"its top card; ties go to the lower suit", {"C7 CQ H4 H9 HK HA S5", "", "CA CK"}, "CQ"},
        {"no top spade before one is played", {"C7 CQ SA"}, "C7"},
        {"but after", {"C7 CQ SA", "", "S2"}, "SA"},
        {"a joker is never the top", {.hand = "C7 CQ S14", .played = "S2", .trumps = Trumps::jokers}, "C7"},
        {"a singleton gives way to the lowest side card", {"D9 H4 H8 S2"}, "H4"},
        {"or to any, once a spade is played", {"D9 H4 H8 S2", "", "S3"}, "S2"},
        {"a worn suit is not cashed", {"HQ HA", "", tenHearts}, "HQ"},
        {"ten accounted for wear it", {"HQ HA", "", "H2 H3 H4 H5 H6 H7 H8 H9"}, "HQ"},
        {"nine do not", {"HQ HA", "", "H2 H3 H4 H5 H6 H7 H8"}, "HA"},
        {"only spades", {"S4 SK"}, "S4"},
        {"void: always ruffs", {"D2 S3 S9", "HK"}, "S3"},
        {"overruffs cheaply", {"S3 S9 SQ", "HK S7"}, "S9"},
        {"or at random in a worn suit", {"S3 S9 SQ", "HK S7", tenHearts}, "S9 SQ"},
        {"ten in the pile are not worn", {"S3 S9 SQ", "HK S7", "H2 H3 H4 H5 H6 H7 H8 H9 H10"}, "S9"},
        {"nor is any suit to the last seat", {"S3 S9 SQ", "HK S7 D2", tenHearts}, "S9"},
        {"discards when it cannot", {"D9 S3", "HK S7"}, "D9"},
        {"follows with the top card", {"H3 H10 HA", "H9"}, "HA"},
        {"or low when it cannot head the trick", {"D2 H3 H5", "H9"}, "H3"},
        {"while ten of the suit are seen", {"H3 H10 HA", "H9", "H2 H4 H5 H6 H7 H8"}, "HA"},
        {"but not eleven", {"H3 H10 HA", "H9", "H2 H4 H5 H6 H7 H8 HJ"}, "H10"},
        {"not in a ruffed trick", {"H3 H10 HA", "H9 S2"}, "H10"},
        {"nor when last", {"H3 H10 HA", "H9 H2 H4"}, "H10"},
        {"heads spades at random", {"S3 S9 SQ", "S7"}, "S9 SQ"},
        {"or with the top one", {"S3 S9 SA", "S7"}, "SA"},
        {"has nothing from an empty hand", {""}, "-"},
    };
    for (const PlayCase& c : cases) {
        const BotMatch match(kSolo, c.position);
        // The engine is asked directly and for seat 1, so a seat or rolls written into a row would
        // have no effect.
        const PlayLogicSingle player{&match.game};
        std::set<std::string> picks;
        // Twenty tries collect the possible picks. If two cards are equally likely, one of them
        // stays unseen in 1 of 524,288 runs.
        for (int i = 0; i < 20; ++i) picks.insert(textOf(player.Play(match.game.currentTrick, match.seats[1]->hand)));
        std::string all;
        // The set sorts by text, so an expected list has to follow string order: S10 would come
        // before S9.
        for (const std::string& pick : picks) all += (all.empty() ? "" : " ") + pick;
        EXPECT_EQ(all, c.expected) << c.why;
    }
}

TEST_F(SoloPlay, TheEnginesOwnBidAndStricterRule) {
    // The first two hands differ only in C3 and C4, and losing those turns a nil into a bid of 1.
    const std::pair<const char*, int> bids[] = {
        {"D2 D3 D4 C2 C3 C4 H2 H3 H4", 0},
        {"D2 D3 D4 C2 H2 H3 H4", 1},
        {"D2 D3 D4 DK C2 C3 C4 CQ H2 H3 H4 H5 H6", 1},
        {"D2 D3 D4 C2 C3 C4 H2 H3 H4 H5 S2 SQ SK", 1},
        {"D2 DQ DA C2 C3 CK H2 H3 HK S2 S3 SK SA", 4},
        {"D2 D3 C2 C3 C4 H2 H3 H4 S2 S3 S4 S5 SK", 4},
    };
    for (const auto& [hand, bid] : bids) {
        const BotMatch match(kSolo, {hand});
        EXPECT_EQ(PlayLogicSingle{&match.game}.Bid(1), bid) << hand;
    }
    // The next match takes the first hand again, which bid 0 above, so the setting alone accounts
    // for the 1.
    settings().nilbid.set(false);
    const BotMatch noNil(kSolo, {bids[0].first});
    EXPECT_EQ(PlayLogicSingle{&noNil.game}.Bid(1), 1) << "nil bids are off";

    // This rule asks for more than following suit: on H9 only HK is legal, not H5, and a hand
    // without hearts has to beat S5 with S9 although it holds D2 and S3.
    const PlayCase legalCards[] = {
        {"heads the trick", {"D2 H5 HK", "H9"}, "HK"},
        {"unless it is ruffed", {"D2 H5 HK", "H9 S2"}, "H5 HK"},
        {"overruffs when void", {"D2 S3 S9", "H9 S5"}, "S9"},
        {"leads no trump at first", {"D2 S3"}, "D2"},
        {"but any once one is played", {"D2 S3", "", "S2"}, "D2 S3"},
    };
    for (const PlayCase& c : legalCards) {
        const BotMatch match(kSolo, c.position);
        const auto legal = [&](const Card& card) {
            return PlayLogicSingle{&match.game}.isPlayableCard(1, card, kSpades);
        };
        EXPECT_EQ(textOf(BaseLogic::cardsWhere(match.seats[1]->hand, legal)), c.expected) << c.why;
    }
}

}  // namespace
}  // namespace spades::test
