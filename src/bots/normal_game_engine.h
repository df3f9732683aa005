#pragma once

#include "model/game.h"

namespace spades {

/// A self-contained player of a trump game in which one must head the trick. The solo strategy borrows its leads;
/// play uses nothing else of it.
///
/// Its names are Turkish: koz is trump, maça spades, deste the pile of played cards, el the hand, kart card, oyna play,
/// and "kaç ... alır" how many tricks it takes. A position counts from 0 in the list given, and -1 is none. Lowest and
/// highest compare values only, and ties go to the earlier card.
class NormalGameEngine {
public:
    static constexpr int kAnySuit = -1;
    enum Situation : int { kLeading = 1, kVoidInLedSuit = 2, kFollowing = 3 };

    /// Read, never changed.
    const Game* game = nullptr;

    /// The position in `hand` of the card to play.
    [[nodiscard]] int kozKartOyna(const Cards& table, const Cards& hand) const;
    [[nodiscard]] int playKozMaca(int situation, const Cards& hand, const Cards& table) const;

    /// The trump suit, and the seat's bid.
    [[nodiscard]] std::array<int, 2> kacMacaAlir(int seat) const;
    [[nodiscard]] int eldekilerKacMacaAlir(const Cards& hand) const;
    /// `counts` are the hand's clubs, diamonds, hearts and spades.
    [[nodiscard]] static int eldekiKozlarKacMacaAlir(Cards trumps, const std::array<int, kSuits>& counts);
    /// Legality under the stricter rule: follow suit, head the trick when able, trump when void.
    [[nodiscard]] bool isPlayableCard(int seat, const Card& card, Suit trump) const;

    // Searches. A suit given as an int may be `kAnySuit`.
    [[nodiscard]] static Cards getCardsOfGivenTypeFromGivenDeck(const Cards& cards, Suit suit);
    [[nodiscard]] static Cards getCardsOfGivenTypeFromGivenDeck_biggerThanValue(const Cards& cards, Suit suit, int v);
    [[nodiscard]] static Cards getCardsOfGivenTypeFromGivenDeck_smallerThanValue(const Cards& cards, Suit suit, int v);
    [[nodiscard]] static int numberOfCardsOfGivenTypeInGivenDeck(const Cards& cards, Suit suit);
    [[nodiscard]] static int findMinCardOfGivenTypeFromGivenDeckOfCards(const Cards& cards, int suit);
    [[nodiscard]] static int findMaxCardOfGivenTypeFromGivenDeckOfCards(const Cards& cards, int suit);
    [[nodiscard]] static int findMinCardOfGivenTypeFromGivenDeckOfCards_biggerThanValue(const Cards& cards, Suit suit,
                                                                                        int v);
    [[nodiscard]] static int findMaxCardOfGivenTypeFromGivenDeckOfCards_smallerThanValue(const Cards& cards, Suit suit,
                                                                                         int v);
    /// For these two, any suit means any but `trump`.
    [[nodiscard]] static int findMinCardOfGivenTypeFromGivenDeckOfCards_excludingKoz(const Cards& cards, int suit,
                                                                                     Suit trump);
    [[nodiscard]] static int findMaxCardOfGivenTypeFromGivenDeckOfCards_excludingKoz(const Cards& cards, int suit,
                                                                                     Suit trump);
    /// The highest value up to the ace that is not in the pile, and the highest that is; 0 when there is none.
    [[nodiscard]] static CardValue destedeOlmayanEnBuyukKartinNumarası(const Cards& pile, Suit suit);
    [[nodiscard]] static CardValue destedeOlanEnBuyukKartinNumarası(const Cards& pile, Suit suit);
    /// The largest `CardIndexValue` in the suit; 0 when there is none.
    [[nodiscard]] static int destedekiEnBuyukKartinNumarasi(const Cards& cards, Suit suit);
    /// Has a card of the suit been played in this hand?
    [[nodiscard]] bool kozCiktiMi(Suit suit) const;
    /// Are all the cards of the suit?
    [[nodiscard]] static bool butunKartlarKozMu(const Cards& cards, Suit suit);
    [[nodiscard]] static int CardValueInt(CardValue value) { return value; }
    [[nodiscard]] static int SuitValueInt(Suit suit) { return suit; }

private:
    [[nodiscard]] const Cards& pile() const { return game->deck->stock; }
    /// The hand's highest card of the suit, if that is the top: the highest unplayed value up to the ace.
    [[nodiscard]] Card* topCard(const Cards& hand, Suit suit) const;
    /// How many cards of the suit the hand and the pile account for.
    [[nodiscard]] int seenOf(const Cards& hand, Suit suit) const;
    [[nodiscard]] Card* lead(const Cards& hand) const;
    [[nodiscard]] Card* ruffOrDiscard(const Cards& hand, const Cards& table) const;
    [[nodiscard]] Card* follow(const Cards& hand, const Cards& table) const;
};

/// A player made of the engine alone. No seat uses it.
class PlayLogicSingle {
public:
    const Game* game = nullptr;

    [[nodiscard]] int Bid(int seat) const { return engine().kacMacaAlir(seat)[1]; }
    [[nodiscard]] Card* Play(const Cards& table, const Cards& hand) const {
        const int position = engine().kozKartOyna(table, hand);
        return position < 0 ? nullptr : hand[position];
    }
    [[nodiscard]] bool isPlayableCard(int seat, const Card& card, Suit trump) const {
        return engine().isPlayableCard(seat, card, trump);
    }

private:
    [[nodiscard]] NormalGameEngine engine() const { return {game}; }
};

}  // namespace spades
