#pragma once

#include "bots/base_logic.h"
#include "bots/card_tracker.h"
#include "model/game.h"

namespace spades {

/// The cards of a list that matter against the best card on the table; null where there is none.
struct importantCards {
    Card* lowestWinningCard = nullptr;
    Card* highestWinningCard = nullptr;
    Card* lowestLosingCard = nullptr;
    Card* highestLosingCard = nullptr;
};

/// What the three strategies share: a seat's view of the match, its card tracking, its bidding, and the pieces of play
/// that do not depend on having a partner. Every list of cards is in hand order and, unless said otherwise, not empty.
class PlayLogic : public BaseLogic {
public:
    explicit PlayLogic(int ownSeat) : seat(ownSeat) {}
    virtual ~PlayLogic() = default;

    int seat;
    /// Set by `beforeGameStart`, which must precede everything else.
    const Game* game = nullptr;
    CardTracker tracker;

    /// Prepares for the hand that has just been dealt. Always true.
    bool beforeGameStart(int ownSeat, const Game& match);
    void notifyPlay(const Cards& trick, int playedBy, const Card& card) { tracker.notifyPlay(trick, playedBy, card); }
    [[nodiscard]] BotTrackingState save() const { return tracker; }
    /// Prepares for a restored match, with the knowledge that was saved.
    void setValues(const BotTrackingState& state, int ownSeat, const Game& match);

    [[nodiscard]] bool checkRound(const Card& card, int bySeat) const { return game->isLegal(card, bySeat); }
    [[nodiscard]] int Bid(const Cards& cards) const;
    /// Chooses among the legal cards; null when there are none, or the table is full. Half of the time it first drops
    /// the lower cards of each run, so that its play gives less away.
    [[nodiscard]] virtual Card* play(const Cards& playable, const Cards& table);

    /// To lead, and to play second, third and fourth.
    [[nodiscard]] virtual Card* playPos1(const Cards& cards) const = 0;
    [[nodiscard]] virtual Card* playPos2(const Cards& cards) const = 0;
    [[nodiscard]] virtual Card* playPos3(const Cards& cards) const = 0;
    [[nodiscard]] virtual Card* playPos4(const Cards& cards) const = 0;
    /// The opponent whose nil is worth attacking, or null.
    [[nodiscard]] virtual const Player* opponentHasGoodNilBid() const = 0;

    // The seat's view of the match

    [[nodiscard]] const Cards& hand() const { return game->players[seat]->hand; }
    [[nodiscard]] const Player* getNextPlayer() const { return game->players[seatAfter(seat)]; }
    /// The card of `cards` that has this named rank, or null; in spades the ace names the highest trump.
    [[nodiscard]] Card* named(const Cards& cards, CardValue rank, Suit suit) const {
        return findCard(cards, suit, game->getCardValueOf(rank, suit));
    }
    [[nodiscard]] bool holds(CardValue rank, Suit suit) const { return named(hand(), rank, suit) != nullptr; }
    [[nodiscard]] bool isRank(const Card& card, CardValue rank) const {
        return card.value == game->getCardValueOf(rank, card.suit);
    }
    [[nodiscard]] bool bidNil() const { return isNil(game->players[seat]->playerBid); }
    /// That seat bid nil or blind nil, and has taken no trick yet.
    [[nodiscard]] bool hasIntactNil(int bidder) const {
        return isNil(game->players[bidder]->playerBid) && game->tricksTaken[bidder] == 0;
    }

    // Once a card has been led

    [[nodiscard]] const Card& ledCard() const { return *game->currentTrick.front(); }
    [[nodiscard]] Card* getBestCardOnTable() const { return game->currentTrick[winningPosition(game->currentTrick)]; }
    [[nodiscard]] static bool canWinCard(const Card& card, const Card& other) { return card.beats(other); }
    [[nodiscard]] importantCards getImportantCards(const Cards& cards) const;

    /// Second hand, when there is no nil to think of.
    [[nodiscard]] Card* winPos2(const importantCards& choice) const;
    // Staying out of a trick. The last player, if forced to win, gets rid of a high card.
    [[nodiscard]] static Card* losePos2(const importantCards& choice) {
        return firstOf(choice.highestLosingCard, choice.lowestWinningCard);
    }
    [[nodiscard]] static Card* losePos3(const importantCards& choice) { return losePos2(choice); }
    [[nodiscard]] static Card* losePos4(const importantCards& choice) {
        return firstOf(choice.highestLosingCard, choice.highestWinningCard);
    }
    [[nodiscard]] static bool shouldGetBags() { return true; }

protected:
    /// True with that chance, by a roll from 1 to 100.
    [[nodiscard]] static bool chance(int percent);
    [[nodiscard]] static Card* winCheaply(const importantCards& choice) {
        return firstOf(choice.lowestWinningCard, choice.lowestLosingCard);
    }
    [[nodiscard]] static Card* playLow(const importantCards& choice) {
        return firstOf(choice.lowestLosingCard, choice.lowestWinningCard);
    }

    [[nodiscard]] Card* playByPosition(const Cards& cards, const Cards& table) const;
    /// Whether the nil bidder that `opponentHasGoodNilBid` names has the best card on the table.
    [[nodiscard]] bool opponentNilIsWinning() const;
    /// The fourth player's cards of the led suit. The third hand looks at the real ones.
    [[nodiscard]] Cards nextPlayersFollowers() const { return getCardsOnSuit(getNextPlayer()->hand, ledCard().suit); }
    [[nodiscard]] bool nextPlayerCannotWin() const;
    /// Third hand, to take the trick from an opponent.
    [[nodiscard]] Card* overtakeInThirdSeat(const importantCards& choice) const;

    /// What each suit adds to the `goodness` of its cards as a lead.
    using SuitBonuses = std::array<int, kSuits>;
    /// Scores every card as a lead and picks one. `coverNil`: the partner's nil is to be protected.
    [[nodiscard]] Card* leadByGoodness(const Cards& cards, const SuitBonuses& bonuses, bool coverNil) const;

private:
    /// A king or queen that a card still out could capture.
    [[nodiscard]] bool isExposedHonour(const Card& card) const;
};

}  // namespace spades
