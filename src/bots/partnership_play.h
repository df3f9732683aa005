#pragma once

#include "bots/play_logic.h"

namespace spades {

/// Play with a partner: protect the partner's nil, attack an opponent's, and do not overtake a partner who is winning.
/// Leads go by `goodness`.
class PartnershipPlay : public PlayLogic {
public:
    using PlayLogic::PlayLogic;

    [[nodiscard]] int partnerSeat() const { return partnerOf(seat); }

    [[nodiscard]] Card* playPos1(const Cards& cards) const override;
    [[nodiscard]] Card* playPos2(const Cards& cards) const override;
    [[nodiscard]] Card* playPos3(const Cards& cards) const override;
    [[nodiscard]] Card* playPos4(const Cards& cards) const override;
    /// The first opponent, in seat order, with an intact nil.
    [[nodiscard]] const Player* opponentHasGoodNilBid() const override;

    /// Neither partner bid nil, and together they have their tricks.
    [[nodiscard]] bool haveMadeBid() const;
    [[nodiscard]] Card* winPos3(const importantCards& choice, bool partnerWinning) const;
    /// The plain fourth-hand rule; `playPos4` has a finer one.
    [[nodiscard]] Card* winPos4(const importantCards& choice, bool partnerWinning) const;

private:
    /// A bot's own intact nil comes before its partner's.
    [[nodiscard]] bool coversPartnersNil() const { return hasIntactNil(partnerSeat()) && !hasIntactNil(seat); }
    [[nodiscard]] bool partnerIsWinning() const;
    /// Third hand: the partner's lead is winning so far, and the bot could beat it.
    [[nodiscard]] Card* supportPartnersLead(const importantCards& choice) const;
    /// A card that shuts out some of what the last player could win a low lead with; null to do without.
    [[nodiscard]] Card* raiseLowLead(Card* cheapest) const;
    /// The lower of two honours held in the led suit, or null.
    [[nodiscard]] Card* lowerOfTwoHonours() const;
};

/// The first partnership strategy.
class PlayLogic1 final : public PartnershipPlay {
public:
    using PartnershipPlay::PartnershipPlay;
};

}  // namespace spades
