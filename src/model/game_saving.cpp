// A match to and from its document, and picking play up again afterwards.

#include <algorithm>

#include "model/game.h"

namespace spades {
namespace {

std::vector<Card> copiesOf(const Cards& cards) {
    std::vector<Card> copies;
    copies.reserve(cards.size());
    for (const Card* card : cards) copies.push_back(*card);
    return copies;
}

}  // namespace

SavedGameDocument Game::save(const SavedTable& table) const {
    SavedGameDocument document{
        .table = table,
        .state = *this,
        .spadesBrokenPending = delegate && delegate->spadesBrokenPending,
        .spadesAnimationShown = delegate && delegate->spadesAnimationShown,
        .currentTrick = copiesOf(currentTrick),
        .stock = copiesOf(deck->stock),
        .drawnCards = copiesOf(deck->drawnCards),
        .needsInit = deck->needsInit,
        .trumps = deck->trumps(),
    };
    for (const Player* player : players) {
        document.seats[player->seat] = {*player, player->playerType, player->saveTracking(), copiesOf(player->hand)};
    }
    return document;
}

Game::Game(Deck& cards, const Players& seats, BotDelegate* table, const SavedGameDocument& document)
    : Game(cards, seats, table) {
    static_cast<GameState&>(*this) = document.state;
    handLeader = rounds.empty() ? firstPlayer : rounds.front().firstPlayer;
    if (delegate) {
        delegate->spadesBrokenPending = document.spadesBrokenPending;
        delegate->spadesAnimationShown = document.spadesAnimationShown;
    }

    deck->restore(document.stock, document.drawnCards);
    deck->needsInit = document.needsInit;
    for (Player* player : players) {
        const SavedSeat& saved = document.seats[player->seat];
        static_cast<PlayerState&>(*player) = saved.state;
        player->restoreTracking(saved.tracking.value_or(BotTrackingState{}), *this);
        player->clearHand();
        for (const Card& card : saved.hand) player->addToHand(deck->drawCard(card, true));
    }
    for (const Card& card : document.currentTrick) currentTrick.push_back(deck->drawCard(card, false));
}

ResumePoint Game::prepareResume(const SavedTable& table) {
    if (allTricksPlayed()) return handIsScored() ? ResumePoint::nextHand : ResumePoint::handEnd;

    if (trickNumber > 0) {
        // The saved counter lags behind a card that was still in flight; the cards on the table never do.
        turnInTrick = std::min(static_cast<int>(currentTrick.size()), kSeats - 1);
        return ResumePoint::play;
    }

    turnInTrick = -1;
    const bool keepsBids = table.handNotShownYet.has_value();
    const bool bidsShared = std::ranges::count(handBids, kNoBid) == 0;
    // Older tables kept their bidding mode until play began, and shared the bids before that.
    if (bidsShared && (keepsBids || !table.gameIsInBiddingMode)) return ResumePoint::play;

    if (keepsBids && bidsWereMadeInTurn()) {
        // The bids are shared once the last has been read.
        for (Player* player : players) player->partnerBid = player->nextPlayerBid = player->previousPlayerBid = kNoBid;
        handBids.fill(kNoBid);
        if (nextBidder() != kNobody) return ResumePoint::bidding;
        neighboursBid();
        return ResumePoint::play;
    }
    clearSeatBids();
    handBids.fill(kNoBid);
    return ResumePoint::bidding;
}

}  // namespace spades
