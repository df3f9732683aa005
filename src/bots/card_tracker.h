#pragma once

#include "model/player.h"

namespace spades {

/// What one computer player remembers of a hand. It hears only of the cards that computer seats play, so it believes
/// the human's cards to be out until the hand ends. A value is "outstanding" while it is in `unplayedValues`.
class CardTracker : public BotTrackingState {
public:
    /// Every card that was dealt and is not in `ownHand` is outstanding, and any seat may hold any suit.
    void startHand(const Cards& dealt, const Cards& ownHand);
    /// `trick` already includes the card.
    void notifyPlay(const Cards& trick, int playedBy, const Card& card);

    [[nodiscard]] bool isVoid(int seat, Suit suit) const { return !playerSuits[seat][suit]; }
    /// Whether all three seats other than `seat` are known to be void.
    [[nodiscard]] bool othersAreVoid(int seat, Suit suit) const;

    /// How many values of the suit are outstanding.
    [[nodiscard]] int StillOut(Suit suit) const { return static_cast<int>(unplayedValues[suit].size()); }
    /// How many of them lie strictly between two values.
    [[nodiscard]] int outBetween(Suit suit, CardValue low, CardValue high) const;
    [[nodiscard]] int outAbove(const Card& card) const { return outBetween(card.suit, card.value, kHighestValue + 1); }
    [[nodiscard]] bool isOut(Suit suit, CardValue value) const { return outBetween(suit, value - 1, value + 1) > 0; }
    /// Whether no outstanding card of its suit is higher.
    [[nodiscard]] bool IsWinner(const Card& card) const { return outAbove(card) == 0; }
};

}  // namespace spades
