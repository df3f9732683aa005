#pragma once

#include "bots/partnership_play.h"

namespace spades {

/// The second partnership strategy. It follows like the first, but leads by the classic rules unless its own side has
/// a nil to look after.
class PlayLogic2 final : public PartnershipPlay {
public:
    using PartnershipPlay::PartnershipPlay;

    /// The legal cards of the latest decision.
    Cards playableCards;

    /// Marks its winners first, and never drops a card of a run.
    [[nodiscard]] Card* play(const Cards& playable, const Cards& table) override;
    [[nodiscard]] Card* playPos1(const Cards& cards) const override;
    [[nodiscard]] Card* playPos1RuleBasedPlayer1(const Cards& cards) const { return PartnershipPlay::playPos1(cards); }

    // Another way to follow, which play does not use. These need a card on the table, and choose among `playableCards`.

    [[nodiscard]] Card* GetFollowCard(const Cards& playable) const;
    [[nodiscard]] bool WinnerInTrick(const Card& card) const { return card.beats(*getBestCardOnTable()); }
    [[nodiscard]] bool CanTrump() const;
    [[nodiscard]] Card* LowestWinningTrump() const;
    [[nodiscard]] Card* DiscardWinner() const;
    [[nodiscard]] Card* DiscardHighest() const;
    /// A lone side card that is the best of its suit, while the bot has spades to ruff that suit with.
    [[nodiscard]] Card* DiscardSingleton() const;
    [[nodiscard]] Card* DiscardLowest() const;

    /// What the side of that seat, or for a negative one the bot's own, still needs. Bids are added as they stand.
    [[nodiscard]] int TricksToWin(int side) const;
    /// The lowest card, to give the opponents a bag once they have exactly made their bid; otherwise null.
    [[nodiscard]] Card* TryUpsetOpponent(const Cards& cards) const;

private:
    [[nodiscard]] Cards sideSuitDiscards() const;
    [[nodiscard]] Card* underPartner(const importantCards& choice) const;
};

}  // namespace spades
