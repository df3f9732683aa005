/*
 * Covers the parts of a seat's play that do not depend on a partner: preparing for a hand,
 * bidding, and shared card choices. `beforeGameStart` or `setValues` must run first, because the
 * rest reads `seat`, `game` or the tracker. `play` may thin the legal cards, then uses the number
 * of cards on the table to pick one of the `playPos` methods that a subclass supplies. Those call
 * back here to sort winners from losers or to score a lead.
 */
#include "bots/play_logic.h"

#include "bots/bidding.h"
#include "services/core/operations.h"

namespace spades {
namespace {

// Replaces a card's score without ruling the card out: it is still led if nothing scores better.
constexpr int kPoorLead = -10;
constexpr std::size_t kEndgameCards = 4;

}  // namespace

bool PlayLogic::beforeGameStart(int ownSeat, const Game& match) {
    seat = ownSeat;
    game = &match;
    // `hand()` reads both `seat` and `game`, so they must be set before this call.
    tracker.startHand(match.deck->drawnCards, hand());
    return true;
}

void PlayLogic::setValues(const BotTrackingState& state, int ownSeat, const Game& match) {
    beforeGameStart(ownSeat, match);
    // Comes last so that the saved knowledge replaces what `startHand` set up. Only the
    // `BotTrackingState` part of the tracker is overwritten.
    static_cast<BotTrackingState&>(tracker) = state;
}

int PlayLogic::Bid(const Cards& cards) const {
    return bidFor(cards, BiddingRules::stored(game->deck->trumps()));
}

bool PlayLogic::chance(int percent) {
    return Operations::getRandomNumber(1, 100) <= percent;
}

Card* PlayLogic::play(const Cards& playable, const Cards& table) {
    // Thinning affects only the cards to choose from; `hand()` and `holds` still see the full
    // hand.
    if (chance(50)) return playByPosition(removeLowerAdjacentCards(playable), table);
    return playByPosition(playable, table);
}

Card* PlayLogic::playByPosition(const Cards& cards, const Cards& table) const {
    if (cards.empty()) return nullptr;
    switch (table.size()) {
        case 0: return playPos1(cards);
        case 1: return playPos2(cards);
        case 2: return playPos3(cards);
        case 3: return playPos4(cards);
        default: return nullptr;
    }
}

importantCards PlayLogic::getImportantCards(const Cards& cards) const {
    const Card& best = *getBestCardOnTable();
    importantCards choice;
    // In hand order the losers come first, spades among them last, and then the winners from the cheapest up.
    for (Card* card : cards) {
        if (card->beats(best)) {
            if (!choice.lowestWinningCard) choice.lowestWinningCard = card;
            choice.highestWinningCard = card;
        } else {
            const Card* lowest = choice.lowestLosingCard;
            // A spade is the lowest loser only if no side card loses. When eight of spades is
            // winning, nine of clubs, four of diamonds and three of spades give the four as lowest
            // and the three, last in order, as highest.
            if (!lowest || (!card->isSpade() && card->value < lowest->value)) choice.lowestLosingCard = card;
            choice.highestLosingCard = card;
        }
    }
    return choice;
}

bool PlayLogic::opponentNilIsWinning() const {
    const Player* bidder = opponentHasGoodNilBid();
    // The best card is looked up only when there is a bidder, and then at least one card must be
    // on the table.
    return bidder && bidder->seat == getBestCardOnTable()->ownerSeat;
}

bool PlayLogic::nextPlayerCannotWin() const {
    return tracker.isVoid(seatAfter(seat), ledCard().suit) && tracker.isVoid(seatAfter(seat), kSpades);
}

Card* PlayLogic::winPos2(const importantCards& choice) const {
    Card* cheapest = choice.lowestWinningCard;
    if (!cheapest) return choice.lowestLosingCard;
    if (cheapest->isSpade() && !ledCard().isSpade()) return cheapest;
    // Nobody else can follow, so a higher card would gain nothing over the cheapest.
    if (tracker.StillOut(cheapest->suit) == 0) return cheapest;
    if (tracker.IsWinner(*choice.highestWinningCard)) return choice.highestWinningCard;
    if (isRank(*cheapest, kKing)) {
        // The king may still fall to the ace. It is risked only with the queen behind it, which
        // thinning may have hidden from `choice`, or to capture a queen on the table.
        return holds(kQueen, cheapest->suit) || isRank(*getBestCardOnTable(), kQueen) ? cheapest : playLow(choice);
    }
    return isRank(*cheapest, kQueen) ? playLow(choice) : cheapest;
}

Card* PlayLogic::overtakeInThirdSeat(const importantCards& choice) const {
    if (!choice.lowestWinningCard) return choice.lowestLosingCard;
    if (choice.lowestWinningCard->isSpade()) return choice.lowestWinningCard;
    // The highest card is spent only when the last player will follow suit and cannot beat it.
    const Card* threat = getHighestCard(nextPlayersFollowers());
    // If the last player's best is the ten, jack and king give the king. No follower, or one that
    // the king cannot beat, gives the jack.
    return threat && threat->value < choice.highestWinningCard->value ? choice.highestWinningCard
                                                                      : choice.lowestWinningCard;
}

bool PlayLogic::isExposedHonour(const Card& card) const {
    const Suit suit = card.suit;
    const auto isOut = [&](CardValue rank) { return tracker.isOut(suit, game->getCardValueOf(rank, suit)); };
    if (isRank(card, kKing)) return isOut(kAce) && !holds(kAce, suit);
    // A queen has two cards to fear, so holding only one of ace and king does not protect it if
    // the other is out.
    return isRank(card, kQueen) && (isOut(kAce) || isOut(kKing)) && !(holds(kAce, suit) && holds(kKing, suit));
}

Card* PlayLogic::leadByGoodness(const Cards& cards, const SuitBonuses& bonuses, bool coverNil) const {
    const bool leadLow = bidNil() || opponentHasGoodNilBid() != nullptr;
    for (Card* card : cards) {
        // The score is written to the card itself, so each card must be scored before any is
        // picked. A side jack with two higher cards out and a bonus of -10 scores its value less
        // 12; a spade loses one more.
        card->goodness = card->value - tracker.outAbove(*card) + bonuses[card->suit] - (card->isSpade() ? 1 : 0);
        if (!coverNil && !leadLow && isExposedHonour(*card)) card->goodness = kPoorLead;
    }

    Card* best = getHighestCardOfGoodness(cards);
    // Covering the partner comes before leading low, so it decides even when an opponent also has
    // a nil.
    if (coverNil) return best;
    if (leadLow) return getSmallestCardOfGoodness(cards);

    // Near the end, sometimes keep back a spade that can still be beaten.
    if (!chance(50) || hand().size() > kEndgameCards || !best->isSpade()) return best;
    for (Card* card : cards) {
        if (card->isSpade() && !tracker.IsWinner(*card)) card->goodness = kPoorLead;
    }
    // Picks again with the beatable spades marked down. If the hand offers nothing else, one of
    // them is still returned.
    return getHighestCardOfGoodness(cards);
}

}  // namespace spades
