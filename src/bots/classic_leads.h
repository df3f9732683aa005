#pragma once

#include <optional>

#include "bots/play_logic.h"

namespace spades {

/// The values of `Card::winStatus`. A mark is never cleared: it stays on the card, through later hands and owners,
/// until another replaces it.
enum WinStatus : int {
    kUnmarked = 0,
    /// Guarded by enough small cards to become the best of its suit.
    kGuarded = 2,
    /// The best of a side suit, which could still be ruffed.
    kSuitWinner = 3,
    kSureWinner = 4,
};

/// The textbook leads, for the strategy whose view of the match it borrows. Null and `kNoSuit` mean none.
class ClassicLeads : public BaseLogic {
public:
    explicit ClassicLeads(const PlayLogic& bot) : bot_(bot), game_(*bot.game) {}

    /// Marks the cards of the bot's hand that are, or are likely to become, the best of their suits.
    void MarkWinningCards() const;
    /// The first rule that gives a card decides, and the last always does. Two of them need a partner.
    [[nodiscard]] Card* lead(const Cards& playable, std::optional<int> partnerSeat) const;

    [[nodiscard]] static bool isMarkedWinner(const Card& card) { return card.winStatus >= kSuitWinner; }
    /// The first marked winner, of any suit or of one.
    [[nodiscard]] static Card* WinStatusCard(const Cards& cards) { return firstCardWhere(cards, isMarkedWinner); }
    [[nodiscard]] static Card* HaveWinner(Suit suit, const Cards& cards);

    /// A card's strength in the trick on the table: trumps above the led suit, discards below it.
    [[nodiscard]] int GetCardVal(const Card* card) const;
    /// Never a two that would be a discard.
    [[nodiscard]] Card* GetHighCard(Suit suit, const Cards& cards) const;
    [[nodiscard]] static Card* GetLowCard(Suit suit, const Cards& cards);
    [[nodiscard]] static Card* LowestCard(const Cards& cards) { return getSmallestCard(cards); }
    /// The n-th highest card of the suit.
    [[nodiscard]] static Card* nHighCard(int n, Suit suit, const Cards& cards);

    /// The first side suit held exactly once.
    [[nodiscard]] static Suit HaveSingleton(const Cards& cards);
    [[nodiscard]] static Suit LongestSuit(const Cards& cards);
    /// The top of three honours in a row, ten or better, in the first suit that has them.
    [[nodiscard]] Card* HonorSequenceOfThree(const Cards& cards) const;
    [[nodiscard]] bool HonorsTouching(const Cards& cards, Suit suit) const;
    /// The suit of the latest finished trick that the seat led in this hand.
    [[nodiscard]] Suit LastSuitLed(int seat) const;

private:
    /// The top card of the highest run of `length` honours.
    [[nodiscard]] Card* honourRun(const Cards& cards, Suit suit, int length) const;
    [[nodiscard]] Card* leadFromShape(const Cards& playable) const;
    [[nodiscard]] Card* leadFromHonours(const Cards& playable) const;
    [[nodiscard]] Card* leadToPartner(const Cards& playable, int partnerSeat) const;
    [[nodiscard]] Card* leadSafeWinner(const Cards& playable) const;

    const PlayLogic& bot_;
    const Game& game_;
};

}  // namespace spades
