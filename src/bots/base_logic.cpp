/*
 * Picks, filters and thins out lists of card pointers. The suit and value filters are small tests
 * handed to cardsWhere, and none of these functions changes a card or the caller's list.
 */
#include "bots/base_logic.h"

namespace spades {

Card* BaseLogic::getSmallestCard(const Cards& cards) {
    // For an empty list the search returns the end, which must not be dereferenced.
    return cards.empty() ? nullptr : *std::ranges::min_element(cards, {}, &Card::value);
}

Card* BaseLogic::getHighestCard(const Cards& cards) {
    return cards.empty() ? nullptr : *std::ranges::max_element(cards, {}, &Card::value);
}

Card* BaseLogic::getSmallestCardOfGoodness(const Cards& cards) {
    return cards.empty() ? nullptr : *std::ranges::min_element(cards, {}, &Card::goodness);
}

Card* BaseLogic::getHighestCardOfGoodness(const Cards& cards) {
    return cards.empty() ? nullptr : *std::ranges::max_element(cards, {}, &Card::goodness);
}

Cards BaseLogic::getCardsOnSuit(const Cards& cards, Suit suit) {
    return cardsWhere(cards, [&](const Card& card) { return card.suit == suit; });
}

Cards BaseLogic::getCardsNotOnSuit(const Cards& cards, Suit suit) {
    return cardsWhere(cards, [&](const Card& card) { return card.suit != suit; });
}

// The bound is strict: a card of exactly `value` is neither in this list nor in that of
// getHigherCards.
Cards BaseLogic::getSmallerCards(const Cards& cards, CardValue value) {
    return cardsWhere(cards, [&](const Card& card) { return card.value < value; });
}

Cards BaseLogic::getHigherCards(const Cards& cards, CardValue value) {
    return cardsWhere(cards, [&](const Card& card) { return card.value > value; });
}

// Sorts its own copy, so the caller's order survives. Hearts 5, 6, 7, 9 become 7, 9: the five and
// the six are each followed by the next value, the seven is not, and the nine is last.
Cards BaseLogic::removeLowerAdjacentCards(Cards cards) {
    sortPlayable(cards);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card above(cards[i]->suit, cards[i]->value + 1);
        // The size test comes first to keep `i + 1` inside the list. `kept` never passes `i`, so
        // no card is overwritten before it is read.
        if (i + 1 == cards.size() || !cards[i + 1]->equals(above)) cards[kept++] = cards[i];
    }
    cards.resize(kept);
    return cards;
}

bool BaseLogic::SuitsContain(const std::vector<Suit>& suits, Suit suit) {
    return std::ranges::find(suits, suit) != suits.end();
}

bool BaseLogic::CardValuesContain(const std::vector<CardValue>& values, CardValue value) {
    return std::ranges::find(values, value) != values.end();
}

// The names are indexed by the suit's number, so their order has to match the Suit values. A
// number outside diamonds to spades gives an empty string.
std::string BaseLogic::SuitValueString(int suit) {
    constexpr std::array kNames{"Diamonds", "Clubs", "Hearts", "Spades"};
    return suit >= kDiamonds && suit <= kSpades ? kNames[suit] : "";
}

}  // namespace spades
