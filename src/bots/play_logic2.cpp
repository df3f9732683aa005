/*
 * Each decision first stores the legal cards, which the discard helpers read, and marks winners;
 * only then is a card chosen by position.
 */
#include "bots/play_logic2.h"

#include "bots/classic_leads.h"

namespace spades {

Card* PlayLogic2::play(const Cards& playable, const Cards& table) {
    playableCards = playable;
    ClassicLeads(*this).MarkWinningCards();
    return playByPosition(playable, table);
}

Card* PlayLogic2::playPos1(const Cards& cards) const {
    if (hasIntactNil(seat) || hasIntactNil(partnerSeat())) return playPos1RuleBasedPlayer1(cards);
    return ClassicLeads(*this).lead(cards, partnerSeat());
}

}  // namespace spades
