/*
 * Compares, prints, copies, searches and shuffles cards. Comparing, searching and counting go by
 * suit and value, while the text methods read only the on-screen fields.
 */
#include "model/card.h"

#include <algorithm>

#include "engine/core/platform.h"

namespace spades {

int Card::compareTo(const Card& other) const {
    if (equals(other)) return 0;
    // Suits lie 30 apart and values stop at 16, so suits never overlap: the ace of diamonds is 42,
    // the two of clubs 60.
    return handOrder(this, &other) ? -1 : 1;
}

std::string Card::getValueString() const {
    constexpr std::array kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "A+", "A++"};
    return valueOnScreen >= kTwo && valueOnScreen <= kBigJoker ? kRanks[valueOnScreen] : "";
}

std::string Card::shorthand() const {
    constexpr std::array kSuitWords{" karo ", " sinek", " kupa ", " maça ", " belirsiz!!!!"};
    return getValueString() + (suitOnScreen >= kDiamonds && suitOnScreen <= kNoSuit ? kSuitWords[suitOnScreen] : "");
}

Card Card::copy() const {
    Card result(suit, value, suitOnScreen, valueOnScreen);
    result.playable = playable;
    return result;
}

void Card::setValues(const Card& other) {
    Card taken = other;
    taken.winStatus = winStatus;
    taken.goodness = goodness;
    *this = taken;
}

void Card::InitializeInstanceFields() {
    playable = false;
    suit = suitOnScreen = kClubs;
    value = valueOnScreen = kTwo;
}

Card* findCard(const Cards& cards, Suit suit, CardValue value) {
    const Card wanted(suit, value);
    const auto found = std::ranges::find_if(cards, [&](const Card* card) { return card->equals(wanted); });
    return found == cards.end() ? nullptr : *found;
}

int countOfSuit(const Cards& cards, Suit suit) {
    return static_cast<int>(std::ranges::count(cards, suit, &Card::suit));
}

int winningPosition(const Cards& trick) {
    int best = 0;
    for (int position = 1; position < std::ssize(trick); ++position) {
        // After a king of hearts and a two of spades, an ace of hearts changes nothing: it neither
        // shares the best card's suit nor is a spade.
        if (trick[position]->beats(*trick[best])) best = position;
    }
    return best;
}

void shuffleCards(Cards& cards) {
    engine::Random& random = engine::platform().random;
    const int last = static_cast<int>(cards.size()) - 1;
    // Each place swaps with itself or a later one, so settled places stay put. With no cards
    // `last` is -1 and the loop never runs.
    for (int i = 0; i < last; ++i) std::swap(cards[i], cards[i + random.between(0, last - i)]);
}

}  // namespace spades
