/*
 * Chooses cards for a bot that plays alone, so every other seat is an opponent. A lead is rolled
 * for among several methods. A follower sorts the legal cards into winning and losing ones, then
 * plays to lose, to win, or to leave the trick with an opponent whose nil it would break.
 */
#include "bots/play_logic_single1.h"

#include "bots/classic_leads.h"
#include "bots/normal_game_engine.h"

namespace spades {

// A seat that has yet to play counts, and so does one whose card is the best so far. A nil bidder
// whose card is already beaten is skipped.
const Player* PlayLogicSingle1::opponentHasGoodNilBid() const {
    for (const int other : kAllSeats) {
        if (other == seat || !hasIntactNil(other)) continue;
        const Card* played =
            firstCardWhere(game->currentTrick, [&](const Card& card) { return card.ownerSeat == other; });
        if (!played || played == getBestCardOnTable()) return game->players[other];
    }
    return nullptr;
}

// Nil is excluded first, since against a bid of 0 the comparison would hold from the start.
bool PlayLogicSingle1::haveMadeBid() const {
    return !bidNil() && game->tricksTaken[seat] >= game->players[seat]->playerBid;
}

Card* PlayLogicSingle1::playPos1(const Cards& cards) const {
    if (chance(50)) {
        // The engine chooses from the whole hand, but leads a spade only when that is allowed.
        const int position = NormalGameEngine{game}.kozKartOyna(game->currentTrick, hand());
        // A negative position gives no card, and the choice falls through to the other ways.
        if (position >= 0) return hand()[position];
    }

    const bool ownNil = hasIntactNil(seat);
    if (!ownNil && chance(25)) {
        const ClassicLeads classic(*this);
        classic.MarkWinningCards();
        return classic.lead(cards, std::nullopt);
    }

    // A suit the others are out of can be beaten only by a ruff. With their spades gone too it
    // gets 1000; with spades still out it gets 500, or -10 while the bot guards its own nil.
    SuitBonuses bonuses{};
    for (const Suit suit : kAllSuits) {
        const bool voidSuit = tracker.othersAreVoid(seat, suit);
        if (voidSuit && tracker.othersAreVoid(seat, kSpades)) {
            bonuses[suit] = 1000;
        } else {
            bonuses[suit] = voidSuit && !ownNil ? 500 : -10;
        }
    }
    return leadByGoodness(cards, bonuses, false);
}

Card* PlayLogicSingle1::playPos2(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    if (opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    return hasIntactNil(seat) ? losePos2(choice) : winPos2(choice);
}

// Unlike the second and fourth seats, this one looks at its own nil first, and ducks under an
// opponent's nil only until its own bid is made.
Card* PlayLogicSingle1::playPos3(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    if (hasIntactNil(seat)) return losePos3(choice);
    if (!haveMadeBid() && opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    return winPos3(choice);
}

Card* PlayLogicSingle1::playPos4(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    if (opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    return hasIntactNil(seat) ? losePos4(choice) : winPos4(choice, *getBestCardOnTable());
}

// Only one player is still to come. If that player cannot win, a cheap winner will hold.
Card* PlayLogicSingle1::winPos3(const importantCards& choice) const {
    return nextPlayerCannotWin() ? winCheaply(choice) : overtakeInThirdSeat(choice);
}

Card* PlayLogicSingle1::winPos4(const importantCards& choice, const Card& best) const {
    return hasIntactNil(best.ownerSeat) ? playLow(choice) : winCheaply(choice);
}

}  // namespace spades
