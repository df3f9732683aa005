/*
 * Chooses a card for a seat that plays with a partner, with one method for each place in the
 * trick. A leader scores its cards through suit bonuses. The later hands sort theirs into winners
 * and losers against the best card on the table, then consider the nil bids, and last whether to
 * win or to leave a winning partner alone. They rely on `game->currentTrick` holding the cards
 * already played.
 */
#include "bots/partnership_play.h"

namespace spades {

const Player* PartnershipPlay::opponentHasGoodNilBid() const {
    for (const int other : kAllSeats) {
        if (teamOf(other) != teamOf(seat) && hasIntactNil(other)) return game->players[other];
    }
    return nullptr;
}

bool PartnershipPlay::haveMadeBid() const {
    const Player& self = *game->players[seat];
    // Bids of 4 and 3 are met by 5 and 2 tricks: only the sum counts. A nil on either side makes
    // this false however many tricks are in.
    return !isNil(self.playerBid) && !isNil(self.partnerBid) &&
           game->tricksTaken[seat] + game->tricksTaken[partnerSeat()] >= self.playerBid + self.partnerBid;
}

bool PartnershipPlay::partnerIsWinning() const {
    // The partner played two turns earlier, so its card is at position 0 when two cards are down
    // and at 1 when three are. It has no meaning for the second hand.
    return winningPosition(game->currentTrick) == std::ssize(game->currentTrick) - 2;
}

Card* PartnershipPlay::playPos1(const Cards& cards) const {
    const bool cover = coversPartnersNil();
    const auto opponentsVoid = [this](Suit suit) {
        return tracker.isVoid(seatAfter(seat), suit) && tracker.isVoid(seatBefore(seat), suit);
    };
    const bool voidSpades = opponentsVoid(kSpades);

    SuitBonuses bonuses{};
    for (const Suit suit : kAllSuits) {
        // A partner who is void in the suit cannot be made to win by following it.
        if (cover && tracker.isVoid(partnerSeat(), suit)) bonuses[suit] += 500;
        const bool voidSuit = opponentsVoid(suit);
        if (voidSuit && voidSpades && !cover) {
            // The opponents can neither follow nor ruff, so no card of this suit can lose to them.
            bonuses[suit] += 1000;
        } else if (hasIntactNil(seat) || voidSpades || !voidSuit) {
            // Most leads carry this same penalty. A suit escapes it when both opponents are void
            // in it but not in spades, and the bot has no intact nil: the lead can draw out their
            // spades.
            bonuses[suit] -= 10;
        }
    }
    return leadByGoodness(cards, bonuses, cover);
}

Card* PartnershipPlay::playPos2(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    if (coversPartnersNil() && choice.highestWinningCard) {
        // If the cheapest winner is a ruff, a low spade already protects the partner; in the led
        // suit the highest card leaves the least room to be beaten.
        const bool ruffs = choice.lowestWinningCard->isSpade() && !ledCard().isSpade();
        return ruffs ? choice.lowestWinningCard : choice.highestWinningCard;
    }
    // Ducking leaves the trick with the nil bidder and so breaks the nil. Without a losing card
    // the ordinary rules apply.
    if (opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    return bidNil() ? losePos2(choice) : winPos2(choice);
}

Card* PartnershipPlay::playPos3(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    const bool partnerWinning = partnerIsWinning();
    // The partner's nil is about to fail, so `winPos3` goes straight to the cheapest winner.
    if (partnerWinning && hasIntactNil(partnerSeat())) return winPos3(choice, true);
    if (bidNil()) return losePos3(choice);
    if (!haveMadeBid() && opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    return winPos3(choice, partnerWinning);
}

// Fourth hand: nothing is hidden any more, so win as cheaply as possible or not at all.
Card* PartnershipPlay::playPos4(const Cards& cards) const {
    const importantCards choice = getImportantCards(cards);
    if (opponentNilIsWinning() && choice.lowestLosingCard) return choice.lowestLosingCard;
    // Must come before the last line, which would leave the trick with the partner.
    if (partnerIsWinning() && coversPartnersNil()) return winCheaply(choice);
    if (bidNil()) return losePos4(choice);
    return partnerIsWinning() ? playLow(choice) : winCheaply(choice);
}

Card* PartnershipPlay::winPos3(const importantCards& choice, bool partnerWinning) const {
    if (!partnerWinning) return overtakeInThirdSeat(choice);
    // Also guarantees that `supportPartnersLead` has a winning card to read.
    if (hasIntactNil(partnerSeat()) || !choice.lowestWinningCard) return winCheaply(choice);
    return supportPartnersLead(choice);
}

Card* PartnershipPlay::winPos4(const importantCards& choice, bool partnerWinning) const {
    return partnerWinning && !hasIntactNil(partnerSeat()) ? playLow(choice) : winCheaply(choice);
}

Card* PartnershipPlay::supportPartnersLead(const importantCards& choice) const {
    const Card& led = ledCard();
    // The lead will hold without help, so a winner would be wasted on it.
    if (nextPlayerCannotWin() || tracker.IsWinner(led)) return playLow(choice);

    const bool wouldRuff = !led.isSpade() && choice.lowestWinningCard->isSpade();
    // Only the human's side makes use of the last player's cards here.
    if (teamOf(seat) == kHumanTeam) {
        const Cards followers = nextPlayersFollowers();
        if (getHigherCards(followers, led.value).empty()) return playLow(choice);
        // The last player must follow with its only card of the suit, so the cheapest ruff takes
        // the trick.
        if (wouldRuff && followers.size() == 1) return choice.lowestWinningCard;
    }
    if (led.value >= game->getCardValueOf(kQueen, led.suit)) return playLow(choice);

    Card* strongest = choice.highestWinningCard;
    // A winner in the led suit settles the trick at once; the steps after it only make it harder
    // for the last player.
    if (strongest->suit == led.suit && tracker.IsWinner(*strongest)) return strongest;
    if (Card* card = raiseLowLead(choice.lowestWinningCard)) return card;
    if (Card* card = lowerOfTwoHonours()) return card;
    return wouldRuff ? choice.lowestWinningCard : playLow(choice);
}

Card* PartnershipPlay::raiseLowLead(Card* cheapest) const {
    const Card& led = ledCard();
    const CardValue ten = game->getCardValueOf(kTen, led.suit);
    if (led.value > ten) return nullptr;
    const bool withAnHonour = chance(50);
    if (cheapest->suit != led.suit) return nullptr;

    // Raising the lead helps only if a card still out lies in between. Over a six, an eight is
    // worth playing only while the seven is out.
    const auto shutsOut = [&](const Card& card) { return tracker.outBetween(led.suit, led.value, card.value) > 0; };
    // Half of the time a card above the ten is tried, the first in hand order that shuts something
    // out; otherwise the cheapest winner, if it is no higher than the jack.
    if (withAnHonour) {
        return firstCardWhere(
            hand(), [&](const Card& card) { return card.suit == led.suit && card.value > ten && shutsOut(card); });
    }
    return cheapest->value <= game->getCardValueOf(kJack, led.suit) && shutsOut(*cheapest) ? cheapest : nullptr;
}

Card* PartnershipPlay::lowerOfTwoHonours() const {
    const Suit suit = ledCard().suit;
    // Searches the whole hand because `play` may have thinned king and queen to the king alone.
    // Both give the queen; just one of them gives the jack, if held.
    if (holds(kKing, suit) && holds(kQueen, suit)) return named(hand(), kQueen, suit);
    return holds(kKing, suit) || holds(kQueen, suit) ? named(hand(), kJack, suit) : nullptr;
}

}  // namespace spades
