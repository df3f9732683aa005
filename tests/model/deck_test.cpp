/*
 * Pins down the cards and the deck below the rules of play: which values a variant contains, how
 * cards move between stock and drawn cards, how the shuffle uses random numbers, and how cards and
 * hands are compared, copied, sorted and printed. A card has a playing suit and value and a
 * separate pair for the screen, and most checks depend on keeping the two apart. Trumps above the
 * ace take values from 13 upwards. The shuffle test seeds the shared generator, so what draws from
 * it, and in which order, matters there.
 */
#include "model/deck.h"

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using DeckTest = MatchFixture;

TEST_F(DeckTest, EachVariantHasItsSuitsAndItsTopTrumps) {
    struct Case {
        Trumps trumps;
        // Suits are in the order diamonds, clubs, hearts, spades, and a row adds up to 52.
        std::array<int, kSuits> sizes;
        // The value of the lowest card left in the suit. It is 1 where the two was removed or
        // promoted, so with jokers and a two the spades run from 1 to 15, which is 15 cards.
        std::array<int, kSuits> lowest;
        // Printed faces joined in rising value. The word for clubs has no space after it, which is
        // why "2 sinek2 karo" runs together.
        const char* facesAboveTheAce;
        CardValue highestTrump;
    };
    // clang-format off
    const Case cases[] = {
        {Trumps::standard,         {13, 13, 13, 13}, {0, 0, 0, 0}, "",                               12},
        {Trumps::jokers,           {13, 12, 12, 15}, {0, 1, 1, 0}, "A+ maça A++ maça ",              14},
        {Trumps::jokersAndTwo,     {13, 12, 12, 15}, {0, 1, 1, 1}, "2 maça A+ maça A++ maça ",        15},
        {Trumps::jokersAndTwoTwos, {12, 12, 12, 16}, {1, 1, 1, 1}, "2 maça 2 karo A+ maça A++ maça ", 16},
        {Trumps::fourTwos,         {12, 12, 12, 16}, {1, 1, 1, 1}, "2 kupa 2 sinek2 karo 2 maça ",    16},
        {Trumps::blackJacks,       {13, 12, 13, 14}, {0, 0, 0, 0}, "J sinekJ maça ",                  14},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trumps));
        const BotMatch match(enumPlayerType::ruleBased1, c.trumps);
        EXPECT_TRUE(match.deck.checkDeck());
        for (const Suit suit : kAllSuits) {
            EXPECT_EQ(countOfSuit(match.deck.stock, suit), c.sizes[suit]);
            EXPECT_EQ(match.game.getCountOfSuit(suit), c.sizes[suit]);
            EXPECT_EQ(match.game.getStartOfSuit(suit), c.lowest[suit]);
        }
        std::string faces;
        // Stops at the first value without a card, so a gap among the top trumps would cut the
        // text short and fail the comparison.
        for (CardValue value = kAce + 1; const Card* card = match.deck.findCard(kSpades, value); ++value) {
            faces += card->printCard();
        }
        EXPECT_EQ(faces, c.facesAboveTheAce);
        // Asking for the ace of spades gives the highest trump of the variant, while a side suit's
        // ace keeps its plain value.
        EXPECT_EQ(match.game.getCardValueOf(kAce, kSpades), c.highestTrump);
        EXPECT_EQ(match.game.getCardValueOf(kAce, kDiamonds), kAce);

        const FullDeck cards = cardsOf(c.trumps);
        // The list is passed in reverse to show that the variant is recognised by its cards and
        // not by their order.
        EXPECT_EQ(trumpsOf({cards.rbegin(), cards.rend()}), c.trumps);
    }
}

TEST_F(DeckTest, ANewDeckIsOfTheVariantThatThePlayerChose) {
    settings().settingTrumps(Trumps::blackJacks);
    const Deck deck;
    EXPECT_EQ(deck.trumps(), Trumps::blackJacks);
    EXPECT_EQ(textOf(deck.findCard(kSpades, 13)), "S13");
}

TEST_F(DeckTest, CardsMoveBetweenTheTwoListsAndSearchesThatFailMoveNothing) {
    Deck deck(Trumps::standard);
    Card* last = deck.stock.back();
    EXPECT_EQ(deck.drawTop(), last);
    // One card is out of the stock, which is enough for the check to fail.
    EXPECT_FALSE(deck.checkDeck());
    EXPECT_EQ(deck.drawCard(last->suit, last->value), nullptr);
    EXPECT_EQ(deck.drawCard(*last, false), nullptr);
    // The flag extends the search to the cards already drawn. The card found there stays where it
    // is, so the size remains 51.
    EXPECT_EQ(deck.drawCard(*last, true), last);
    EXPECT_EQ(deck.size(), 51);

    deck.restockDeck(last);
    EXPECT_TRUE(deck.checkDeck());
    while (deck.size() > 0) deck.drawTop();
    // An empty stock gives a null pointer and adds nothing to the drawn cards.
    EXPECT_EQ(deck.drawTop(), nullptr);
    EXPECT_EQ(deck.drawnCards.size(), 52U);
}

TEST_F(DeckTest, TheShuffleFavoursNoOrder) {
    const LooseCards three("D2 D3 D4");
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // Each round starts from the same order; shuffling the previous result would hide a bias.
        Cards cards = three.cards;
        shuffleCards(cards);
        ++orders[textOf(cards)];
    }
    EXPECT_EQ(orders.size(), 6U);
    // Three cards have six orders, so 6000 shuffles give about 1000 of each. The standard
    // deviation is near 29, which puts the tolerance at roughly 3.5 deviations.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(DeckTest, TheShuffleDrawsOnceForEachPlaceButTheLastFromTheSharedGenerator) {
    engine::Random& shared = engine::platform().random;
    for (const std::uint32_t seed : {1U, 77U, 4096U}) {
        shared.seed(seed);
        Deck deck(Trumps::jokers);
        const Cards before = deck.stock;
        deck.shuffleDeck();

        // Place i changes with place i + j, j drawn from 0 to the number of places after i.
        engine::Random mirror(seed);
        // Constructing the deck has already shuffled it once, so the mirror must skip those 51
        // draws before it can follow the second shuffle.
        for (int draw = 0; draw < 51; ++draw) static_cast<void>(mirror.between(0, 51 - draw));
        Cards expected = before;
        // The order of the swaps is part of the contract. Place 0 draws from 0 to 51 and place 50
        // from 0 to 1; place 51 has no partner left and draws nothing.
        for (int i = 0; i < 51; ++i) std::swap(expected[i], expected[i + mirror.between(0, 51 - i)]);
        EXPECT_EQ(deck.stock, expected) << seed;
        // Equal next numbers mean that both generators stand at the same point, so an extra draw
        // would show up here.
        EXPECT_EQ(shared.between(0, 1'000'000), mirror.between(0, 1'000'000)) << "no draw more, and no new seed";
    }

    const LooseCards one("H7");
    Cards cards = one.cards;
    shared.seed(5);
    shuffleCards(cards);
    // The first number after the seed is still unused, so a single card costs no draw.
    EXPECT_EQ(shared.between(0, 1'000'000), engine::Random(5).between(0, 1'000'000)) << "nothing to shuffle";
}

TEST(CardTest, PlayGoesBySuitAndValueAndTheFaceOnlyShows) {
    const Card smallJoker(kSpades, 15, kSpades, kSmallJoker);
    EXPECT_EQ(smallJoker.getValueString(), "A+");
    EXPECT_TRUE(smallJoker.equals({kSpades, 15}));
    EXPECT_FALSE(smallJoker.equals({kSpades, 13}));
    // Value 15 has no face of its own. Without an explicit screen value the text is empty, though
    // the card still compares as usual.
    EXPECT_EQ(Card(kSpades, 15).getValueString(), "");

    // Suit comes before value, so the lowest spade is above a heart king.
    EXPECT_EQ(cardOf("HK").compareTo(cardOf("S2")), -1);
    EXPECT_EQ(cardOf("S2").compareTo(cardOf("HK")), 1);
    EXPECT_EQ(cardOf("S2").compareTo(cardOf("S2")), 0);
    EXPECT_EQ(Card(kSpades, 14, kDiamonds, kTwo).compareTo(Card(kSpades, 14)), 0) << "a promoted deuce and its probe";
}

// The playing value does not appear when a screen face is given: spade 15 shown as a two of
// diamonds prints as that two. An unset suit has a word of its own, and a suit number outside the
// range leaves the rank alone.
TEST(CardTest, TheShorthandIsTheFacesRankFollowedByItsSuitWord) {
    const std::pair<Card, const char*> cases[] = {
        {{kDiamonds, kTen}, "10 karo "},
        {{kClubs, kJack}, "J sinek"},
        {{kHearts, kKing}, "K kupa "},
        {{kSpades, 13, kSpades, kSmallJoker}, "A+ maça "},
        {{kSpades, 16, kSpades, kBigJoker}, "A++ maça "},
        {{kSpades, 15, kDiamonds, kTwo}, "2 karo "},
        {{kNoSuit, kAce}, "A belirsiz!!!!"},
        {{kSpades, 15}, " maça "},
        {{static_cast<Suit>(5), kThree}, "3"},
    };
    for (const auto& [card, text] : cases) {
        EXPECT_EQ(card.shorthand(), text);
        EXPECT_EQ(card.printCard(), text);
        EXPECT_EQ(card.printCardShort(), text);
    }
}

TEST(CardTest, ACopyIsInNobodysHandAndTakingValuesLeavesTheBotsNotes) {
    Card source(kSpades, 14, kSpades, kSmallJoker);
    source.playable = true;
    source.handIndex = 5;
    source.rotation = 12.5F;
    source.ownerSeat = 2;
    source.winStatus = 3;
    source.goodness = 9;

    const Card copy = source.copy();
    EXPECT_EQ(std::tuple(copy.suit, copy.value, copy.suitOnScreen, copy.valueOnScreen, copy.playable),
              std::tuple(kSpades, 14, kSpades, kSmallJoker, true));
    // A copy takes the identity and the playable flag, while position, owner and the bots' notes
    // start from zero.
    EXPECT_EQ(std::tuple(copy.handIndex, copy.rotation, copy.ownerSeat, copy.winStatus, copy.goodness),
              std::tuple(0, 0.0F, 0, 0, 0));

    Card target(kHearts, kTwo);
    target.winStatus = 1;
    target.goodness = 4;
    target.setValues(source);
    EXPECT_EQ(std::tuple(target.suit, target.value, target.suitOnScreen, target.valueOnScreen, target.playable),
              std::tuple(kSpades, 14, kSpades, kSmallJoker, true));
    // Unlike copy, setValues also takes over hand index, rotation and owner. It leaves winStatus
    // and goodness as the target had them, here 1 and 4.
    EXPECT_EQ(std::tuple(target.handIndex, target.rotation, target.ownerSeat, target.winStatus, target.goodness),
              std::tuple(5, 12.5F, 2, 1, 4));
}

TEST(PlayerTest, AHandIsStampedSortedAndNumbered) {
    const LooseCards dealt("S13 C9 SA D4 C2");
    HumanPlayer human("Ann");
    for (Card* card : dealt.cards) human.addToHand(card);
    human.sortHand();

    // Sorting goes by playing value within the suit order diamonds, clubs, hearts, spades, so
    // trump 13 follows the ace of spades.
    EXPECT_EQ(textOf(human.hand), "D4 C2 C9 SA S13");
    // The index is the place after sorting: S13 was added first and ends up at 4.
    EXPECT_EQ(dealt.cards[0]->handIndex, 4);
    EXPECT_EQ(dealt.cards[0]->ownerSeat, kHumanSeat);
    EXPECT_EQ(Player::getSuitRange(kClubs, human.hand).start, 1);
    // The end of a range is one past its last card, and an absent suit has a range of 0.
    EXPECT_EQ(Player::getSuitRange(kSpades, human.hand).end, 5);
    EXPECT_EQ(Player::getSuitRange(kHearts, human.hand).getRange(), 0);

    EXPECT_EQ(textOf(human.humanPlayedCard(1)), "C2");
    // Playing C2 left four cards with indices 0 to 3, so 4 is now out of range and removes
    // nothing.
    EXPECT_EQ(human.humanPlayedCard(4), nullptr);
    EXPECT_EQ(textOf(human.hand), "D4 C9 SA S13");
}

TEST(PlayerTest, TheLookupsOutsidePlayAndTheDebugLines) {
    const LooseCards dealt("D4 C2 C9 C10 SA");
    HumanPlayer human("Ann");
    // The answer is true for an empty hand because no card contradicts it, so a caller cannot take
    // it as proof of holding spades.
    EXPECT_TRUE(human.hasAllSpades()) << "an empty hand";
    for (Card* card : dealt.cards) human.addToHand(card);
    EXPECT_FALSE(human.hasAllSpades());
    EXPECT_FALSE(human.checkSuit(kNoSuit));

    EXPECT_EQ(Player::getFirstSuit({}), kNoSuit);
    EXPECT_EQ(Player::getFirstSuit(human.hand), kDiamonds);
    // The end index is excluded: places 1 and 2 count, while C10 at place 3 is a club too but does
    // not.
    EXPECT_EQ(human.getNumberOfCardsInSuit(kClubs, 1, 3), 2);
    EXPECT_EQ(human.getNumberOfCardsInSuit(kClubs, 2, 2), 0);
    EXPECT_EQ(human.FindCardIndex(kClubs, kTen, 0, 5), 3);
    // The same half-open range makes C10 at place 3 invisible when the end is 3.
    EXPECT_EQ(human.FindCardIndex(kClubs, kTen, 0, 3), -1);

    testing::internal::CaptureStdout();
    human.printHand();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3: ->>4 karo , 2 sinek, 9 sinek, 10 sinek, A maça , \n");
}

}  // namespace
}  // namespace spades::test
