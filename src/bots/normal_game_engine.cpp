/*
 * Picks a card for a trick in which spades are trumps, and answers small searches over lists of
 * cards. The table and the hand select one of three cases: leading, following suit, or being void
 * in the led suit. Each case yields a card pointer, which is then turned into a position in the
 * hand, or -1 for none. The choices weigh the hand against the deck's pile of played cards, so
 * `game` must be set before a card is asked for. Nothing is remembered between calls.
 */
#include "bots/normal_game_engine.h"

#include "bots/base_logic.h"
#include "services/core/operations.h"

namespace spades {
namespace {

using Engine = NormalGameEngine;

/// With more of a suit accounted for than this, its lead is likely to be ruffed.
constexpr int kMostSeenToLead = 9;
// In a suit of thirteen, 10 accounted for leave three, one for each other seat; with 11, at least
// one of those seats has none left.
constexpr int kMostSeenToCash = 10;

// Compares pointers, so `card` must be an element of `cards` itself and not an equal copy.
int positionIn(const Cards& cards, const Card* card) {
    return card ? static_cast<int>(std::ranges::find(cards, card) - cards.begin()) : -1;
}

// `unless` matters only with `kAnySuit`; a named suit is searched even when it equals `unless`.
Cards ofSuit(const Cards& cards, int suit, Suit unless = kNoSuit) {
    return suit == Engine::kAnySuit ? BaseLogic::getCardsNotOnSuit(cards, unless)
                                    : BaseLogic::getCardsOnSuit(cards, static_cast<Suit>(suit));
}

Card* lowest(const Cards& cards) {
    return BaseLogic::getSmallestCard(cards);
}

Card* highest(const Cards& cards) {
    return BaseLogic::getHighestCard(cards);
}

Card* lowestSideCard(const Cards& cards) {
    return lowest(BaseLogic::getCardsNotOnSuit(cards, kSpades));
}

// The list must not be empty, since the last index is its size minus one.
Card* anyOf(const Cards& cards) {
    return cards[Operations::getRandomNumber(0, static_cast<int>(cards.size()) - 1)];
}

/// The hand's cards that are above every card of their suit on the table, which has one.
Cards heading(const Cards& hand, const Cards& table, Suit suit) {
    return Engine::getCardsOfGivenTypeFromGivenDeck_biggerThanValue(hand, suit, highest(ofSuit(table, suit))->value);
}

bool playsLast(const Cards& table) {
    return table.size() == kSeats - 1;
}

}  // namespace

int Engine::kozKartOyna(const Cards& table, const Cards& hand) const {
    if (table.empty()) return playKozMaca(kLeading, hand, table);
    return playKozMaca(countOfSuit(hand, table.front()->suit) > 0 ? kFollowing : kVoidInLedSuit, hand, table);
}

int Engine::playKozMaca(int situation, const Cards& hand, const Cards& table) const {
    switch (situation) {
        case kLeading: return positionIn(hand, lead(hand));
        case kVoidInLedSuit: return positionIn(hand, ruffOrDiscard(hand, table));
        case kFollowing: return positionIn(hand, follow(hand, table));
        default: return 0;
    }
}

// With the ace and king of the suit in the pile, the value to match is the queen's: a hand whose
// highest is the queen has the top card, and one whose highest is the jack gets null.
Card* Engine::topCard(const Cards& hand, Suit suit) const {
    Card* card = highest(ofSuit(hand, suit));
    return card && card->value == destedeOlmayanEnBuyukKartinNumarası(pile(), suit) ? card : nullptr;
}

int Engine::seenOf(const Cards& hand, Suit suit) const {
    return countOfSuit(hand, suit) + countOfSuit(pile(), suit);
}

Card* Engine::lead(const Cards& hand) const {
    Card* topSpade = topCard(hand, kSpades);
    const bool spadePlayed = kozCiktiMi(kSpades);
    if (topSpade && spadePlayed) return topSpade;

    // The side suit of which the others hold the most.
    Suit freshest = kNoSuit;
    for (const Suit suit : kSideSuits) {
        if (countOfSuit(hand, suit) == 0) continue;
        // The strict comparison leaves a tie with the suit that comes first in `kSideSuits`.
        if (freshest == kNoSuit || seenOf(hand, suit) < seenOf(hand, freshest)) freshest = suit;
    }
    // Only spades are left here, so one has to be led even if none has been played yet.
    if (freshest == kNoSuit) return BaseLogic::firstOf(topSpade, lowest(hand));

    if (seenOf(hand, freshest) <= kMostSeenToLead) {
        if (Card* top = topCard(hand, freshest)) return top;
        const Cards held = ofSuit(hand, freshest);
        // Keeps a highest card that can still be beaten and leads the one below it: from king,
        // nine and four with the ace unplayed, the nine. A lone card has nothing below it and
        // falls through to the low lead.
        if (Card* second = highest(BaseLogic::getSmallerCards(held, highest(held)->value))) return second;
    }
    // Until a spade has been played the low lead comes from a side suit, and `freshest` proves
    // that the hand has one. Afterwards the lowest value wins whatever its suit, so it may be a
    // spade.
    return spadePlayed ? lowest(hand) : lowestSideCard(hand);
}

Card* Engine::ruffOrDiscard(const Cards& hand, const Cards& table) const {
    // Past this line the led suit is a side suit: the hand is void in it yet holds spades.
    if (countOfSuit(hand, kSpades) == 0) return lowest(hand);
    if (countOfSuit(table, kSpades) == 0) return lowest(ofSuit(hand, kSpades));

    // The count above guarantees the spade on the table that `heading` needs to compare with.
    const Cards over = heading(hand, table, kSpades);
    // No spade here can win, so a side card goes first; the fallback serves a hand of spades only.
    if (over.empty()) return BaseLogic::firstOf(lowestSideCard(hand), lowest(hand));
    // With 11 or more of the led suit in the pile, a later player may well be void too, and the
    // ruff is then drawn at random from the spades that win so far.
    const bool mayBeOverruffed = !playsLast(table) && countOfSuit(pile(), table.front()->suit) > kMostSeenToCash;
    return mayBeOverruffed ? anyOf(over) : lowest(over);
}

Card* Engine::follow(const Cards& hand, const Cards& table) const {
    if (table.empty()) return nullptr;
    const Suit led = table.front()->suit;
    // Only the led suit is compared, so a spade already on the table does not empty this list.
    const Cards over = heading(hand, table, led);
    if (over.empty()) return lowest(ofSuit(hand, led));
    if (playsLast(table)) return lowest(over);

    Card* top = topCard(hand, led);
    if (led == kSpades) return top ? top : anyOf(over);
    // `top` is also in `over`, being the hand's highest of the suit. It is spent only while no
    // spade has taken the trick and enough of the suit is unseen for others to follow.
    const bool worthCashing = countOfSuit(table, kSpades) == 0 && seenOf(hand, led) <= kMostSeenToCash;
    return top && worthCashing ? top : lowest(over);
}

Cards Engine::getCardsOfGivenTypeFromGivenDeck(const Cards& cards, Suit suit) {
    return ofSuit(cards, suit);
}

Cards Engine::getCardsOfGivenTypeFromGivenDeck_biggerThanValue(const Cards& cards, Suit suit, int v) {
    return BaseLogic::getHigherCards(ofSuit(cards, suit), v);
}

Cards Engine::getCardsOfGivenTypeFromGivenDeck_smallerThanValue(const Cards& cards, Suit suit, int v) {
    return BaseLogic::getSmallerCards(ofSuit(cards, suit), v);
}

int Engine::numberOfCardsOfGivenTypeInGivenDeck(const Cards& cards, Suit suit) {
    return countOfSuit(cards, suit);
}

int Engine::findMinCardOfGivenTypeFromGivenDeckOfCards(const Cards& cards, int suit) {
    return positionIn(cards, lowest(ofSuit(cards, suit)));
}

int Engine::findMaxCardOfGivenTypeFromGivenDeckOfCards(const Cards& cards, int suit) {
    return positionIn(cards, highest(ofSuit(cards, suit)));
}

int Engine::findMinCardOfGivenTypeFromGivenDeckOfCards_biggerThanValue(const Cards& cards, Suit suit, int v) {
    return positionIn(cards, lowest(getCardsOfGivenTypeFromGivenDeck_biggerThanValue(cards, suit, v)));
}

int Engine::findMaxCardOfGivenTypeFromGivenDeckOfCards_smallerThanValue(const Cards& cards, Suit suit, int v) {
    return positionIn(cards, highest(getCardsOfGivenTypeFromGivenDeck_smallerThanValue(cards, suit, v)));
}

int Engine::findMinCardOfGivenTypeFromGivenDeckOfCards_excludingKoz(const Cards& cards, int suit, Suit trump) {
    return positionIn(cards, lowest(ofSuit(cards, suit, trump)));
}

// `trump` is left out only when `suit` is `kAnySuit`.
int Engine::findMaxCardOfGivenTypeFromGivenDeckOfCards_excludingKoz(const Cards& cards, int suit, Suit trump) {
    return positionIn(cards, highest(ofSuit(cards, suit, trump)));
}

CardValue Engine::destedeOlmayanEnBuyukKartinNumarası(const Cards& pile, Suit suit) {
    CardValue value = kAce;
    while (value > kTwo && findCard(pile, suit, value)) --value;
    return value;
}

CardValue Engine::destedeOlanEnBuyukKartinNumarası(const Cards& pile, Suit suit) {
    // The bound of `kAce + 1` leaves out cards that rank above the ace.
    const Card* card = highest(getCardsOfGivenTypeFromGivenDeck_smallerThanValue(pile, suit, kAce + 1));
    return card ? card->value : kTwo;
}

int Engine::destedekiEnBuyukKartinNumarasi(const Cards& cards, Suit suit) {
    const Card* card = highest(ofSuit(cards, suit));
    return card ? card->CardIndexValue() : 0;
}

bool Engine::kozCiktiMi(Suit suit) const {
    return countOfSuit(pile(), suit) > 0;
}

bool Engine::butunKartlarKozMu(const Cards& cards, Suit suit) {
    // An empty list counts as all of the suit, since both sides are 0.
    return countOfSuit(cards, suit) == std::ssize(cards);
}

}  // namespace spades
