/*
 * Checks how a kind of deal is chosen and which cards each kind hands out. The choice is tested
 * with short written stocks and a staged player history. The deals are tested twice: by their
 * general promises on many decks in changing variants, and card by card on decks put into a known
 * order. A deal consumes the stock of its deck, so a fresh match is built for each one, and
 * whatever a check needs from the stock is read before dealing. The last tests cover what a new
 * deal resets, what it keeps, and the fixed deals.
 */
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
    // This ASSERT returns from the helper only, so a caller carries on with its own checks after a
    // failure.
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
        // Wins are compared with a run length: three still give an ordinary deal, four give a
        // surprise.
        int wins = 0;
        // With no run of wins, a count of 1 already turns the deal for H5 from big to random. The
        // surprise case also has 1 here, which shows that the run of wins is looked at first.
        int played = 0;
        // Split evenly over two level brackets below, so use even numbers.
        int matches = 0;
    };
    using enum DealKind;
    // Card values start at 0 for a two, so a five is 3. In a first game the deciding value is
    // taken modulo 3: H5 leaves 0 and gives small, H3 is 1 and gives big, H4 is 2 and gives
    // random. In later games the first side card decides by height instead: H4 gives small and H5
    // gives big. Without nil bids a small deal is replaced, by random in a first game and by big
    // later.
    const Case cases[] = {
        {"first game: the first card, spades and twos are passed over", "D3 S3 H2 H5", small, true},
        {"first game: a two says nothing, the three after it does", "D3 H2 H3", big, true},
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
    // Stored under the other value of the flag and must stay out of the sum. With it, the six
    // matches of the third-match case would become seven and the deal would no longer be random.
    settings().statistic(Statistic::games, LevelBracket::beginner, true).set(1);
    for (const Case& c : cases) {
        settings().isFirstGame = c.firstGame;
        settings().nilbid.set(c.nilAllowed);
        Settings::setNumberOfGamesWon(c.wins);
        Settings::setNumberOfGamesPlayed(c.played);
        // The count has to be summed over brackets: 3 here and 3 under expert make the 6 that is
        // divisible by three, while 2 and 2 make 4.
        settings().statistic(Statistic::games, LevelBracket::beginner, false).set(c.matches / 2);
        settings().statistic(Statistic::games, LevelBracket::expert, false).set(c.matches / 2);
        EXPECT_EQ(chooseDeal(LooseCards(c.stock).cards, RunMode::normal), c.expected) << c.why;
        // Choosing a surprise spends the run of wins. The other outcomes leave the count alone,
        // even the first game with nine wins.
        EXPECT_EQ(Settings::getNumberOfGamesWon(), c.expected == surprise ? 0 : c.wins) << c.why;
    }
    // The settings left by the last case would give a big deal in normal mode, so the run mode
    // alone makes this one random.
    EXPECT_EQ(chooseDeal(LooseCards("H5").cards, RunMode::shadow), random) << "a hint's match is never shaped";
    EXPECT_EQ(nameOf(random), "HAND_RANDOM");
    EXPECT_EQ(nameOf(small), "HAND_SMALL");
    EXPECT_EQ(nameOf(big), "HAND_BIG");
    EXPECT_EQ(nameOf(surprise), "HAND_RANDOM_SURPRISE");
}

TEST_F(Dealing, ShapedDealsKeepTheirPromisesInEveryVariant) {
    for (int round = 0; round < 600; ++round) {
        const auto trumps = static_cast<Trumps>(round % kTrumpVariantCount);
        {
            BotMatch match(kBots, trumps);
            deal(DealKind::small, match.deck, match.game.players);
            expectThirteenEach(match);
            // Eleven low cards are picked on purpose and the two after them may be low as well,
            // hence at least. The test is on the playing value, so a two promoted to a top trump
            // does not count as low.
            EXPECT_GE(countIf(match.seats[3]->hand, [](const Card& card) { return card.value < kTen; }), 11);
        }
        {
            BotMatch match(kBots, trumps);
            // Keeps values 2 to 4, which are fours, fives and sixes. The first of them in the
            // stock sets the number of aces and the last the number of kings. They are read here
            // because dealing empties the stock.
            const Cards signs = BaseLogic::getSmallerCards(BaseLogic::getHigherCards(match.deck.stock, 1), 5);
            deal(DealKind::big, match.deck, match.game.players);
            expectThirteenEach(match);
            const int aces = signs.front()->value;
            const int kings = signs.back()->value;
            // The human's hand is still in dealing order: aces, then kings, then spades up to nine
            // cards. With 2 aces and 4 kings, places 0 and 1 are aces, 2 to 5 kings and 6 to 8
            // spades. Sorting the hand first would break this check.
            for (int i = 0; i < 9; ++i) {
                const Card& card = *match.seats[3]->hand[i];
                // The value depends on suit and variant, since the ace of spades stands for the
                // highest trump, for example 16 with four twos.
                const CardValue rank = i < aces ? kAce : kKing;
                EXPECT_TRUE(i < aces + kings ? card.value == getCardValueOf(rank, card.suit, trumps) : card.isSpade());
            }
        }
        {
            BotMatch match(kBots, trumps);
            // The first side card of the stock picks the seat that will be short: below an eight
            // it is seat 2, otherwise seat 0.
            const int target = BaseLogic::getCardsNotOnSuit(match.deck.stock, kSpades)[0]->value < kEight ? 2 : 0;
            deal(DealKind::surprise, match.deck, match.game.players);
            expectThirteenEach(match);
            const Card* best = BaseLogic::getHighestCard(BaseLogic::getCardsNotOnSuit(match.seats[3]->hand, kSpades));
            // The chosen seat must be void in the suit of the human's highest side card, so that
            // it can trump it.
            EXPECT_FALSE(match.seats[target]->checkSuit(best->suit));
        }
    }
}

/// The deck as it is built, but with the named cards first and last, in the order written; reversed after that if
/// asked.
void arrange(Deck& deck, std::string_view front, std::string_view top, bool reversed) {
    // Forces a rebuild in the fixed order, because a newly constructed deck has already been
    // shuffled.
    deck.needsInit = true;
    deck.initDeck();
    const auto take = [&](std::string_view text) {
        Cards taken;
        for (const Card* named : LooseCards(text).cards) {
            // The named cards are separate objects, so the deck's own card is looked up and moved.
            // Dealing the named ones would put strangers into the match.
            taken.push_back(deck.findCard(named->suit, named->value));
            std::erase(deck.stock, taken.back());
        }
        return taken;
    };
    Cards stock = take(front);
    const Cards last = take(top);
    // Both groups have been taken out by now, so the rest goes between them without duplicates and
    // the stock stays at 52 cards.
    stock.insert(stock.end(), deck.stock.begin(), deck.stock.end());
    // The end of the list is the top of the deck, where drawTop takes its card.
    stock.insert(stock.end(), last.begin(), last.end());
    if (reversed) std::ranges::reverse(stock);
    deck.stock = stock;
}

// In the random case the stock ends in SJ SQ SK SA, so seat 0 gets SA, seat 1 SK, seat 2 SQ, seat
// 3 SJ, and seat 0 is next with S10. In the black jacks case H6 asks four aces and D4 two kings.
// S13 lies where the jack of clubs was, ahead of CK, so the kings are DK and S13. Three spades,
// S10 S2 S3, and four more cards complete the thirteen.
TEST_F(Dealing, EachKindDealsExactlyTheCardsItNames) {
    struct Case {
        const char* why;
        DealKind kind;
        Trumps trumps;
        const char* front;
        const char* top;
        bool reversed;
        std::array<const char*, kSeats> hands;
    };
    using enum DealKind;
    using enum Trumps;
    // clang-format off
    const Case cases[] = {
        {"from the top, a card to each seat in turn from the left", random, standard, "", "", false,
         {"D5 D9 DK C4 C8 CQ H3 H7 HJ S2 S6 S10 SA", "D4 D8 DQ C3 C7 CJ H2 H6 H10 HA S5 S9 SK",
          "D3 D7 DJ C2 C6 C10 CA H5 H9 HK S4 S8 SQ", "D2 D6 D10 DA C5 C9 CK H4 H8 HQ S3 S7 SJ"}},
        {"eleven cards below the ten from the front, then the next two", small, standard, "", "", false,
         {"DA C7 C10 CK H3 H6 H9 HQ S2 S5 S8 SJ SA", "DK C6 C9 CQ H2 H5 H8 HJ HA S4 S7 S10 SK",
          "DQ C5 C8 CJ CA H4 H7 H10 HK S3 S6 S9 SQ", "D2 D3 D4 D5 D6 D7 D8 D9 D10 DJ C2 C3 C4"}},
        {"low spades count, top trumps do not, and the next two may be anything", small, jokersAndTwoTwos, "", "", true,
         {"D5 D8 DJ DA C5 C8 CJ CA H5 HQ SQ S13 S14", "D3 D6 D9 DQ C3 C6 C9 CQ H3 H10 HK S10 SK",
          "D4 D7 D10 DK C4 C7 C10 CK H4 HJ HA SJ SA", "H6 H7 H8 H9 S3 S4 S5 S6 S7 S8 S9 S15 S16"}},
        {"a four from the front asks two aces, a six from the back four kings", big, standard, "", "", false,
         {"D8 DJ C3 C6 C9 CQ H4 H7 H10 HA S7 S10 SA", "D7 D10 C2 C5 C8 CJ H3 H6 H9 HQ S6 S9 SQ",
          "D6 D9 DQ C4 C7 C10 H2 H5 H8 HJ S5 S8 SJ", "D2 D3 D4 D5 DK DA CK CA HK S2 S3 S4 SK"}},
        {"and the other way round", big, standard, "", "", true,
         {"D2 D5 D8 DJ C2 C5 C8 CJ H2 H5 H8 HJ S3", "D3 D6 D9 DQ C3 C6 C9 CQ H3 H6 H9 HQ S4",
          "D4 D7 D10 DK C4 C7 C10 CK H4 H7 H10 S2 S5", "DA CA HK HA S6 S7 S8 S9 S10 SJ SQ SK SA"}},
        {"the ace and king of spades are its two highest trumps", big, fourTwos, "", "", false,
         {"D9 DQ C5 C8 CJ H4 H7 H10 HA S5 S8 SJ SA", "D8 DJ C4 C7 C10 H3 H6 H9 HQ S4 S7 S10 SK",
          "D7 D10 C3 C6 C9 CQ H5 H8 HJ S3 S6 S9 SQ", "D3 D4 D5 D6 DK DA CK CA HK S13 S14 S15 S16"}},
        {"the jack of clubs is the king of spades", big, blackJacks, "S10 H6", "D4", false,
         {"D4 D8 DJ C3 C6 C9 CK H4 H8 HJ S4 S7 SQ", "D7 D10 C2 C5 C8 CQ H3 H7 H10 HK S6 S9 SA",
          "D6 D9 DQ C4 C7 C10 H2 H5 H9 HQ S5 S8 SK", "D2 D3 D5 DK DA CA H6 HA S2 S3 S10 S13 S14"}},
        {"an ace leads to the left seat, which gets no diamond", surprise, standard, "", "", true,
         {"S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA", "C2 C4 C6 C8 C10 CQ CA H3 H5 H7 H9 HJ HK",
          "C3 C5 C7 C9 CJ CK H2 H4 H6 H8 H10 HQ HA", "D2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ DK DA"}},
        {"a three leads to the right, which gets no heart: the first of two aces dealt", surprise, standard,
         "S9 D3", "S2 S3 S4 S5 S6 S7 S8 D5 D6 C7 CA H9 HA", false,
         {"C4 C6 C9 CJ CK H3 H5 H7 H10 HQ S10 SQ SA", "C3 C5 C8 C10 CQ H2 H4 H6 H8 HJ HK SJ SK",
          "D2 D3 D4 D7 D8 D9 D10 DJ DQ DK DA C2 S9", "D5 D6 C7 CA H9 HA S2 S3 S4 S5 S6 S7 S8"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BotMatch match(kBots, c.trumps);
        arrange(match.deck, c.front, c.top, c.reversed);
        deal(c.kind, match.deck, match.game.players);
        expectThirteenEach(match);
        for (const int seat : kAllSeats) {
            // The expected rows are written in sorted order, while a hand comes out of the deal in
            // the order it was dealt.
            match.seats[seat]->sortHand();
            EXPECT_EQ(textOf(match.seats[seat]->hand), c.hands[seat]) << "seat " << seat;
        }
    }
}

TEST_F(Dealing, ASurpriseForAHumanWithEverySpadeIsStillAWholeDeal) {
    BotMatch match(kBots);
    // Leaves the spades where the human's cards are drawn from. With no side card in that hand
    // there is no suit for another seat to be short in, and the deal still has to finish.
    BaseLogic::sortPlayable(match.deck.stock);
    deal(DealKind::surprise, match.deck, match.game.players);
    EXPECT_TRUE(match.seats[kHumanSeat]->hasAllSpades());
    expectThirteenEach(match);
}

TEST_F(Dealing, DealingAgainKeepsTheHandAndTheCardObjectsButNotTheBidsOrMarks) {
    BotMatch match(kBots, Trumps::jokers);
    Game& game = match.game;
    game.playNewGame(false);
    // Copies the pointers, so the same card objects can be inspected after the hand has been
    // replaced.
    const Cards shown = game.players[kHumanSeat]->hand;
    const std::string faces = textOf(shown);
    shown[0]->winStatus = 3;
    game.players[0]->playerBid = 4;

    game.initNewGame(true, false);

    expectThirteenEach(match);
    // The faces behind the old pointers are unchanged, so the cards were dealt again and not
    // rebuilt as something else.
    EXPECT_EQ(textOf(shown), faces);
    EXPECT_NE(textOf(game.players[kHumanSeat]->hand), faces);
    EXPECT_EQ(shown[0]->winStatus, 0);
    EXPECT_EQ(game.players[0]->playerBid, kNoBid);
    EXPECT_EQ(game.handCount, 1);
    EXPECT_THAT(game.dealKind, testing::AnyOf("HAND_SMALL", "HAND_BIG"));
    // Spade 14 exists with jokers, while a standard deck ends at 12. Finding it shows that the new
    // deal kept the variant of the match and did not take the stored one.
    EXPECT_NE(findCard(match.deck.drawnCards, kSpades, 14), nullptr) << "the stored variant is the standard one";
}

TEST_F(Dealing, TheBotsMarksOutliveAWholeHand) {
    BotMatch match(kBots);
    Card* marked = match.deck.stock[0];
    marked->winStatus = 3;
    match.game.playNewGame(false);
    ASSERT_TRUE(match.game.playNewGameOldFashion(false));
    match.game.playNewGame(false);
    // Starting hands through these calls keeps the mark, whereas initNewGame in the test above
    // clears it.
    EXPECT_EQ(marked->winStatus, 3);
}

TEST_F(Dealing, TheFixedDealsAreWhole) {
    for (int index = 0; index < 6; ++index) {
        BotMatch match(kBots);
        ASSERT_TRUE(match.game.getPredefinedHand(index));
        expectThirteenEach(match);
    }
    // Index 6 is one past the last fixed deal and has to be refused.
    EXPECT_FALSE(BotMatch(kBots).game.getPredefinedHand(6));
}

}  // namespace
}  // namespace spades::test
