/*
 * Keeps, for one computer player, the values still outstanding in each suit and the suits each
 * seat may still hold. startHand has to run first in every hand, since it rebuilds both;
 * notifyPlay then only takes away from them, and the queries read what is left.
 */
#include "bots/card_tracker.h"

#include <algorithm>

namespace spades {

void CardTracker::startHand(const Cards& dealt, const Cards& ownHand) {
    std::array<std::array<bool, kHighestValue + 1>, kSuits> elsewhere{};
    for (const Card* card : dealt) elsewhere[card->suit][card->value] = true;
    // Has to follow the loop above, because `dealt` includes the bot's own cards.
    for (const Card* card : ownHand) elsewhere[card->suit][card->value] = false;

    for (const Suit suit : kAllSuits) {
        unplayedValues[suit].clear();
        // Going upwards leaves each list in ascending order.
        for (CardValue value = kTwo; value <= kHighestValue; ++value) {
            if (elsewhere[suit][value]) unplayedValues[suit].push_back(value);
        }
    }
    playerSuits.fill(kEverySuit);
}

void CardTracker::notifyPlay(const Cards& trick, int playedBy, const Card& card) {
    // The first card is the one led. A heart on a led club shows that the seat has no clubs; the
    // leader's own card matches itself and marks nothing.
    if (!trick.empty() && card.suit != trick.front()->suit) playerSuits[playedBy][trick.front()->suit] = false;

    std::vector<CardValue>& values = unplayedValues[card.suit];
    // The bot's own cards were never listed, so finding nothing is normal.
    if (const auto found = std::ranges::find(values, card.value); found != values.end()) values.erase(found);
    if (!values.empty()) return;
    // With nothing outstanding no other seat can hold the suit. The bot's own seat is marked as
    // well, whatever it still holds.
    for (SuitFlags& suits : playerSuits) suits[card.suit] = false;
}

bool CardTracker::othersAreVoid(int seat, Suit suit) const {
    return std::ranges::all_of(kAllSeats, [&](int other) { return other == seat || isVoid(other, suit); });
}

// Both ends are excluded: with 5, 9 and queen outstanding, only the 9 lies between 5 and queen.
int CardTracker::outBetween(Suit suit, CardValue low, CardValue high) const {
    const auto between = [&](CardValue value) { return value > low && value < high; };
    return static_cast<int>(std::ranges::count_if(unplayedValues[suit], between));
}

}  // namespace spades
