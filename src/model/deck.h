#pragma once

#include <memory>

#include "model/trumps.h"

namespace spades {

/// The 52 cards of a match, each in exactly one of two lists. The card objects live as long as the deck, and none ever
/// becomes another card, so a pointer to one stays good through every deal of the match.
class Deck {
public:
    /// A shuffled deck of the variant that the player has chosen.
    Deck() : Deck(storedTrumps()) {}
    explicit Deck(Trumps variant);

    /// `initDeck` has work to do.
    bool needsInit = true;
    /// The cards in no hand: all before the deal, and after it those played so far, in playing order.
    Cards stock;
    /// The cards dealt and still held.
    Cards drawnCards;

    [[nodiscard]] Trumps trumps() const { return trumps_; }

    /// When `needsInit` is set: makes every card as new and puts all of them in the stock, in order.
    void initDeck();
    void shuffleDeck() { shuffleCards(stock); }
    /// Replaces both lists by this deck's own cards, with the fields given. Together they must be a whole deck.
    void restore(const std::vector<Card>& savedStock, const std::vector<Card>& savedDrawn);

    /// These two move a card from the stock to the drawn cards; null when there is no such card.
    Card* drawTop();
    Card* drawCard(Suit suit, CardValue value);
    /// Moves nothing: finds this deck's own object for `card` in one of the lists and gives it the fields of `card`.
    Card* drawCard(const Card& card, bool inDrawn);
    /// Takes a played card back.
    void restockDeck(Card* card);

    [[nodiscard]] int size() const { return static_cast<int>(stock.size()); }
    /// Whether every card is in the stock.
    [[nodiscard]] bool checkDeck() const { return size() == kDeckSize && drawnCards.empty(); }
    [[nodiscard]] Card* findCard(Suit suit, CardValue value) const { return spades::findCard(stock, suit, value); }

    // Not used in play.
    void removeCard(Suit suit, CardValue value);
    void printDeck() const {}
    void InitializeInstanceFields();

private:
    Trumps trumps_;
    /// A copy of a deck has lists of its own over the very same cards.
    std::shared_ptr<FullDeck> cards_ = std::make_shared<FullDeck>();
};

}  // namespace spades
