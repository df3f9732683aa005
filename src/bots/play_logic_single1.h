#pragma once

#include "bots/play_logic.h"

namespace spades {

/// The strategy of a solo match, with three opponents and no partner.
class PlayLogicSingle1 final : public PlayLogic {
public:
    using PlayLogic::PlayLogic;

    /// Rolls for one of three ways to lead: the trump engine, the classic rules, or `goodness`.
    [[nodiscard]] Card* playPos1(const Cards& cards) const override;
    [[nodiscard]] Card* playPos2(const Cards& cards) const override;
    [[nodiscard]] Card* playPos3(const Cards& cards) const override;
    [[nodiscard]] Card* playPos4(const Cards& cards) const override;
    /// The first other seat with an intact nil that could still take the trick on the table.
    [[nodiscard]] const Player* opponentHasGoodNilBid() const override;

    [[nodiscard]] bool haveMadeBid() const;
    [[nodiscard]] Card* winPos3(const importantCards& choice) const;
    [[nodiscard]] Card* winPos4(const importantCards& choice, const Card& best) const;
};

}  // namespace spades
