// The operations of PlayLogic2 that its play does not use.

#include "bots/classic_leads.h"
#include "bots/play_logic2.h"

namespace spades {

// Works from two sources: the winning and losing choices come from playable, while ruffs and
// discards come from playableCards, so both must hold the same cards.
Card* PlayLogic2::GetFollowCard(const Cards& playable) const {
    const importantCards choice = getImportantCards(playable);
    Card* lowest = getSmallestCard(playable);
    if (hasIntactNil(seat)) return firstOf(choice.highestLosingCard, lowest);

    Card* ruff = CanTrump() ? LowestWinningTrump() : nullptr;
    if (game->currentTrick.size() == 1) {
        Card* winner = ClassicLeads::HaveWinner(ledCard().suit, playable);
        return winner && WinnerInTrick(*winner) ? winner : firstOf(ruff, lowest);
    }
    if (Card* card = underPartner(choice)) return card;
    // In third seat an opponent still follows, so the highest winner goes in; in fourth seat
    // nobody does, and the lowest winner is enough.
    if (game->currentTrick.size() == 2) return firstOf(ruff, firstOf(choice.highestWinningCard, lowest));
    return firstOf(choice.lowestWinningCard, lowest);
}

// Returns null while the partner is not winning the trick, so that the caller goes on to try for
// it. A partner with an intact nil is overtaken as cheaply as possible.
Card* PlayLogic2::underPartner(const importantCards& choice) const {
    if (getBestCardOnTable()->ownerSeat != partnerSeat()) return nullptr;
    if (hasIntactNil(partnerSeat()) && choice.lowestWinningCard) return choice.lowestWinningCard;
    return firstOf(DiscardSingleton(), DiscardLowest());
}

bool PlayLogic2::CanTrump() const {
    return !ledCard().isSpade() && countOfSuit(playableCards, kSpades) > 0;
}

// The first match is the lowest one only while playableCards runs from low to high.
Card* PlayLogic2::LowestWinningTrump() const {
    return firstCardWhere(playableCards, [this](const Card& card) { return card.isSpade() && WinnerInTrick(card); });
}

Cards PlayLogic2::sideSuitDiscards() const {
    return getCardsNotOnSuit(getCardsNotOnSuit(playableCards, ledCard().suit), kSpades);
}

Card* PlayLogic2::DiscardWinner() const {
    return ClassicLeads::WinStatusCard(sideSuitDiscards());
}

Card* PlayLogic2::DiscardHighest() const {
    return getHighestCard(getCardsNotOnSuit(playableCards, ledCard().suit));
}

Card* PlayLogic2::DiscardSingleton() const {
    if (Player::getFirstSuit(playableCards) == ledCard().suit || countOfSuit(playableCards, kSpades) == 0)
        return nullptr;
    return firstCardWhere(sideSuitDiscards(), [this](const Card& card) {
        return countOfSuit(playableCards, card.suit) == 1 && tracker.IsWinner(card);
    });
}

Card* PlayLogic2::DiscardLowest() const {
    if (Player::getFirstSuit(playableCards) == ledCard().suit) return playableCards.front();
    return getSmallestCard(sideSuitDiscards());
}

// With bids of 3 and 4 and tricks of 2 and 5, the result is 1 + -1 = 0: one partner's overtrick
// covers the other's shortfall.
int PlayLogic2::TricksToWin(int side) const {
    const int one = side >= 0 ? side : seat;
    const auto needed = [this](int bidder) { return game->players[bidder]->playerBid - game->tricksTaken[bidder]; };
    return needed(one) + needed(partnerOf(one));
}

// A side already past its bid gives a negative number, and so gets null as well.
Card* PlayLogic2::TryUpsetOpponent(const Cards& cards) const {
    return TricksToWin(seatAfter(seat)) == 0 ? getSmallestCard(cards) : nullptr;
}

}  // namespace spades
