/*
 * Builds the 52 cards of a trump variant and finds the variant again from a set of cards. Promoted
 * cards become spades with values above the ace but keep their printed face, and trumpsOf relies
 * on that face when suits and values alone fit two variants.
 */
#include "model/trumps.h"

#include <algorithm>

namespace spades {
namespace {

/// The faces that rank above the ace of spades, lowest first.
std::vector<Card> topTrumpFaces(Trumps variant) {
    constexpr Card kSmall{kSpades, kSmallJoker};
    constexpr Card kBig{kSpades, kBigJoker};
    // The order is the ranking, as cardsOf numbers the faces upwards from the ace. The length of
    // each list must agree with kTrumpsAboveAce in getCardValueOf.
    switch (variant) {
        case Trumps::standard: break;
        case Trumps::jokers: return {kSmall, kBig};
        case Trumps::jokersAndTwo: return {{kSpades, kTwo}, kSmall, kBig};
        case Trumps::jokersAndTwoTwos: return {{kSpades, kTwo}, {kDiamonds, kTwo}, kSmall, kBig};
        case Trumps::fourTwos: return {{kHearts, kTwo}, {kClubs, kTwo}, {kDiamonds, kTwo}, {kSpades, kTwo}};
        case Trumps::blackJacks: return {{kClubs, kJack}, {kSpades, kJack}};
    }
    return {};
}

}  // namespace

Trumps storedTrumps() {
    return settings().settingTrumps();
}

FullDeck cardsOf(Trumps variant) {
    std::vector<Card> cards;
    for (const Suit suit : kAllSuits) {
        for (CardValue value = kTwo; value <= kAce; ++value) cards.emplace_back(suit, value);
    }

    CardValue value = kAce;
    for (const Card& face : topTrumpFaces(variant)) {
        const Card trump(kSpades, ++value, face.suit, face.value);
        if (face.value >= kSmallJoker) {
            cards.push_back(trump);
        } else {
            // The suits lie one after another, 13 cards each, so the face's suit and value give
            // its place. This must come before the erasing below, which shifts the places.
            cards[face.suit * (kAce + 1) + face.value] = trump;
        }
    }
    // Two deuces make room for the jokers.
    if (cards.size() > kDeckSize) {
        // Compares the values in play, so a deuce already promoted to a spade stays. Without
        // jokers the deck has 52 cards and nothing is erased.
        std::erase_if(cards, [](const Card& card) {
            return card.equals({kClubs, kTwo}) || card.equals({kHearts, kTwo});
        });
    }

    FullDeck deck;
    std::ranges::copy(cards, deck.begin());
    return deck;
}

std::optional<Trumps> trumpsOf(const std::vector<Card>& cards) {
    // Two variants have the same suits and values, so the faces decide where they can.
    const auto sameInPlay = [](const Card& a, const Card& b) { return a.equals(b); };
    const auto sameFace = [](const Card& a, const Card& b) {
        return a.equals(b) && a.suitOnScreen == b.suitOnScreen && a.valueOnScreen == b.valueOnScreen;
    };
    std::optional<Trumps> found;
    for (int index = 0; index < kTrumpVariantCount; ++index) {
        const auto variant = static_cast<Trumps>(index);
        const FullDeck deck = cardsOf(variant);
        // Cards that are too few, too many or duplicated match no variant, and the result stays
        // empty.
        if (!std::ranges::is_permutation(deck, cards, sameInPlay)) continue;
        // jokersAndTwoTwos and fourTwos play alike: no plain twos and four spades above the ace.
        // The first match stands unless a later one also has the right faces.
        if (!found || std::ranges::is_permutation(deck, cards, sameFace)) found = variant;
    }
    return found;
}

}  // namespace spades
