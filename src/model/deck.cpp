/*
 * Keeps one set of card objects and moves pointers to them between the stock and the drawn cards.
 * A rebuild overwrites those objects in place, so a fresh or restored deck keeps the same
 * addresses. Drawing by suit and value searches the stock alone, and a card taken back goes to its
 * end.
 */
#include "model/deck.h"

namespace spades {

Deck::Deck(Trumps variant) : trumps_(variant) {
    initDeck();
    shuffleDeck();
}

void Deck::initDeck() {
    if (!needsInit) return;
    *cards_ = cardsOf(trumps_);
    stock.clear();
    drawnCards.clear();
    for (Card& card : *cards_) stock.push_back(&card);
    needsInit = false;
}

void Deck::restore(const std::vector<Card>& savedStock, const std::vector<Card>& savedDrawn) {
    needsInit = true;
    initDeck();
    const auto ownCards = [this](const std::vector<Card>& saved) {
        Cards own;
        for (const Card& card : saved) own.push_back(drawCard(card, false));
        return own;
    };
    // `ownCards` looks cards up in `stock`, which `initDeck` has just filled with the whole deck.
    // The drawn cards must come first: with `stock` cut down earlier, their lookups would find
    // nothing.
    drawnCards = ownCards(savedDrawn);
    stock = ownCards(savedStock);
}

Card* Deck::drawTop() {
    if (stock.empty()) return nullptr;
    drawnCards.push_back(stock.back());
    stock.pop_back();
    return drawnCards.back();
}

Card* Deck::drawCard(Suit suit, CardValue value) {
    Card* card = findCard(suit, value);
    if (!card) return nullptr;
    std::erase(stock, card);
    drawnCards.push_back(card);
    return card;
}

Card* Deck::drawCard(const Card& card, bool inDrawn) {
    Card* own = spades::findCard(inDrawn ? drawnCards : stock, card.suit, card.value);
    if (own) own->setValues(card);
    return own;
}

void Deck::restockDeck(Card* card) {
    stock.push_back(card);
    std::erase(drawnCards, card);
}

void Deck::removeCard(Suit suit, CardValue value) {
    std::erase(stock, findCard(suit, value));
}

void Deck::InitializeInstanceFields() {
    needsInit = false;
    stock.clear();
    drawnCards.clear();
}

}  // namespace spades
