#pragma once

#include <array>
#include <vector>

#include "model/seats.h"
#include "services/core/settings.h"

namespace spades {

/// By bid, from nil to thirteen: whether the human may choose it.
using BidChoices = std::array<bool, kTricksPerHand + 1>;

/// The options that govern the bidding, and what follows from them.
struct BidRules {
    using Mode = Settings::enumSettingBiddingMode;
    using BlindNil = Settings::enumSettingBlindNil;

    Mode mode = Mode::standard;
    BlindNil blindNil = BlindNil::offered;
    bool nilAllowed = true;
    bool solo = false;

    [[nodiscard]] static BidRules stored(bool solo);

    /// What is recorded for a computer seat that would like to bid `wish`.
    [[nodiscard]] int botBid(int seat, int wish, int partnerBid) const;
    /// `totals` holds each side's score so far.
    [[nodiscard]] bool offersBlindNil(const std::vector<int>& totals) const;
    /// There is always at least one.
    [[nodiscard]] BidChoices humanChoices(int partnerBid, int spadesHeld) const;
};

}  // namespace spades
