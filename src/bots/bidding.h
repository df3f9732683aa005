#pragma once

#include "model/trumps.h"

// The one hand evaluation with which every computer player bids. Its sums are in single precision and in a fixed
// order, because a total of exactly one half decides a trick.

namespace spades {

struct BiddingRules {
    Trumps trumps = Trumps::standard;
    Settings::enumSettingBiddingMode mode = Settings::enumSettingBiddingMode::standard;
    bool nilAllowed = true;

    /// The player's options, for a match played with that deck.
    [[nodiscard]] static BiddingRules stored(Trumps deck);
};

struct SuitWorth {
    /// Expected tricks.
    float points = 0;
    /// How many of them are ruffs, each of which uses up a spade.
    float spadesUsed = 0;
};

/// `cards` are all of `suit`; `freeSpades` are those not yet counted for ruffing another suit.
[[nodiscard]] SuitWorth ProcessSuit(const Cards& cards, Suit suit, int freeSpades, Trumps trumps);

/// The bid for a hand in hand order: nil or a number of tricks, never blind nil.
[[nodiscard]] int bidFor(const Cards& hand, const BiddingRules& rules);

}  // namespace spades
