#pragma once

#include <array>
#include <string>
#include <vector>

namespace spades {

/// Spades are always trumps. The numbers are stored in saved matches, and index whatever is kept by suit.
enum Suit : int { kDiamonds, kClubs, kHearts, kSpades, kNoSuit };

inline constexpr int kSuits = 4;
inline constexpr std::array<Suit, kSuits> kAllSuits{kDiamonds, kClubs, kHearts, kSpades};
inline constexpr std::array<Suit, kSuits - 1> kSideSuits{kDiamonds, kClubs, kHearts};

/// The rank that counts in play: 0 to 12 for two to ace, 13 to 16 for the spades that a trump variant puts above the
/// ace.
using CardValue = int;
inline constexpr CardValue kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7;
inline constexpr CardValue kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
inline constexpr CardValue kHighestValue = 16;

/// The rank printed on the face: two to ace as above, or a joker.
using CardValueOnScreen = int;
inline constexpr CardValueOnScreen kSmallJoker = 13, kBigJoker = 14;

/// One playing card. `suit` and `value` decide everything in play; the two "on screen" fields only say what the face
/// shows, so a promoted deuce is a high spade that still looks like a deuce.
struct Card {
    constexpr Card() = default;
    constexpr Card(Suit inSuit, CardValue inValue) : Card(inSuit, inValue, inSuit, inValue) {}
    constexpr Card(Suit inSuit, CardValue inValue, Suit faceSuit, CardValueOnScreen faceValue)
        : suit(inSuit), value(inValue), suitOnScreen(faceSuit), valueOnScreen(faceValue) {}

    Suit suit = kClubs;
    CardValue value = kTwo;
    Suit suitOnScreen = kClubs;
    CardValueOnScreen valueOnScreen = kTwo;

    /// The seat that holds or played the card.
    int ownerSeat = 0;
    /// Its place in its owner's hand when that was last sorted.
    int handIndex = 0;
    /// Written by the table: the human may pick the card up.
    bool playable = false;
    /// Written by the table: the card's angle in the fan.
    float rotation = 0;

    /// The computer players' notes: a mark on likely winners, which outlives the hand, and a score as a lead. Not
    /// saved.
    int winStatus = 0;
    int goodness = 0;

    [[nodiscard]] constexpr Suit getSuit() const { return suit; }
    [[nodiscard]] constexpr CardValue getValue() const { return value; }
    [[nodiscard]] constexpr int getSuitInt() const { return suit; }
    [[nodiscard]] constexpr int getValueInt() const { return value; }
    [[nodiscard]] constexpr Suit getSuitOnScreen() const { return suitOnScreen; }
    [[nodiscard]] constexpr CardValueOnScreen getValueOnScreen() const { return valueOnScreen; }
    void setSuit(Suit to) { suit = to; }
    void setValue(CardValue to) { value = to; }
    void setSuitOnScreen(Suit to) { suitOnScreen = to; }
    void setValueOnScreen(CardValueOnScreen to) { valueOnScreen = to; }

    [[nodiscard]] constexpr bool isSpade() const { return suit == kSpades; }
    /// The same card in play, whatever the other fields hold.
    [[nodiscard]] constexpr bool equals(const Card& other) const { return suit == other.suit && value == other.value; }
    /// Whether this card would take the trick from `best`.
    [[nodiscard]] constexpr bool beats(const Card& best) const {
        return suit == best.suit ? value > best.value : isSpade();
    }
    /// One number that orders all cards by suit, then value.
    [[nodiscard]] constexpr int CardIndexValue() const { return (suit + 1) * 30 + value; }
    /// -1, 0 or 1, by that order.
    [[nodiscard]] int compareTo(const Card& other) const;

    /// The face's rank: "2" to "10", "J", "Q", "K", "A", and "A+" and "A++" for the jokers. Empty beyond those.
    [[nodiscard]] std::string getValueString() const;
    /// The face as text, for debugging.
    [[nodiscard]] std::string shorthand() const;
    [[nodiscard]] std::string printCard() const { return shorthand(); }
    [[nodiscard]] std::string printCardShort() const { return shorthand(); }

    /// The same card with the same `playable`, in nobody's hand.
    [[nodiscard]] Card copy() const;
    /// Takes every field of `other` but the computer players' notes.
    void setValues(const Card& other);
    /// Becomes the two of clubs.
    void InitializeInstanceFields();
};

/// Cards of a match's deck, which owns them.
using Cards = std::vector<Card*>;

/// The order of a hand: by suit, then by value.
[[nodiscard]] constexpr bool handOrder(const Card* a, const Card* b) {
    return a->CardIndexValue() < b->CardIndexValue();
}

/// The first of `cards` with that suit and value, or null.
[[nodiscard]] Card* findCard(const Cards& cards, Suit suit, CardValue value);
[[nodiscard]] int countOfSuit(const Cards& cards, Suit suit);
/// The position of the card that is winning a trick. `trick` is in playing order and not empty.
[[nodiscard]] int winningPosition(const Cards& trick);
/// Draws from the shared generator.
void shuffleCards(Cards& cards);

/// The record of a finished trick. It has its own copies of the cards, so it may outlive the match.
struct Round {
    /// In playing order.
    std::array<Card, 4> cards;
    int firstPlayer = 0;
    int taker = 0;
};

}  // namespace spades
