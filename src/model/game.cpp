/*
 * Prepares hands, tracks whose bid is due and judges which cards may be played. `playNewGame`
 * resets the flags, has `initNewGame` deal and then passes the lead on, which also sets the order
 * of bidding. Bids stay with the seats until `neighboursBid` copies them out. The card checks read
 * `currentTrick` and `spadesBroken`, which a spade thrown on another suit or a leader with only
 * spades sets.
 */
#include "model/game.h"

#include "model/dealing.h"

namespace spades {

Game::Game(Deck& cards, const Players& seats, BotDelegate* table) : players(seats), deck(&cards), delegate(table) {
    InitializeInstanceFields();
    for (const int seat : kAllSeats) {
        players[seat]->seat = seat;
        debugMode = debugMode || players[seat]->setDebug();
    }
}

void Game::InitializeInstanceFields() {
    debugMode = false;
    spadesBroken = false;
    if (!delegate) return;
    delegate->spadesBrokenPending = false;
    delegate->spadesAnimationShown = false;
}

void Game::playNewGame(bool noDeal) {
    InitializeInstanceFields();
    initNewGame(false, noDeal);
    if (delegate) delegate->humanSeatPlayer = players[kHumanSeat];
    playedCount = 0;
    trickNumber = 0;
    turnInTrick = -1;
    handLeader = seatAfter(handLeader);
    firstPlayer = handLeader;
}

void Game::initNewGame(bool redeal, bool noDeal) {
    for (Player* player : players) player->clearHand();
    clearSeatBids();
    if (!deck->checkDeck()) {
        // `initDeck` returns at once unless this flag is set. Dealing again finds cards in
        // `drawnCards`, so the deck is rebuilt; after thirteen full tricks every card is back in
        // the stock already.
        deck->needsInit = true;
        deck->initDeck();
    }
    if (!noDeal) {
        deck->shuffleDeck();
        const DealKind kind = chooseDeal(deck->stock, runMode);
        dealKind = nameOf(kind);
        deal(kind, *deck, players);
    }
    for (Player* player : players) {
        player->sortHand();
        player->beforeGameStart(*this);
    }
    if (redeal) return;

    currentTrick.clear();
    rounds.clear();
    tricksTaken = {};
    handBids.fill(kNoBid);
    overtricks = {};
    teamBags = {};
    teamHandScore = {};
    ++handCount;
}

void Game::clearSeatBids() {
    for (Player* player : players) {
        player->playerBid = player->partnerBid = player->nextPlayerBid = player->previousPlayerBid = kNoBid;
    }
}

void Game::neighboursBid() {
    for (const int seat : kAllSeats) handBids[seat] = players[seat]->playerBid;
    // A second pass, because a seat needs bids that the first pass may not have copied yet.
    for (const int seat : kAllSeats) {
        players[seat]->partnerBid = handBids[partnerOf(seat)];
        players[seat]->nextPlayerBid = handBids[seatAfter(seat)];
        players[seat]->previousPlayerBid = handBids[seatBefore(seat)];
    }
}

int Game::nextBidder() const {
    for (int turn = 0; turn < kSeats; ++turn) {
        const int seat = seatAfter(firstPlayer, turn);
        if (players[seat]->playerBid == kNoBid) return seat;
    }
    return kNobody;
}

// With first bidder 1 and bids from seats 1 and 2, seat 3 is awaited: seat 0 must have no bid, and
// the walk stops at seat 1. Once all have bid, the loop is skipped.
bool Game::bidsWereMadeInTurn() const {
    const int next = nextBidder();
    // From the seat after the awaited one round to the first bidder, nobody may have bid yet.
    for (int turn = 1; next != kNobody && turn < kSeats; ++turn) {
        const int seat = seatAfter(next, turn);
        if (seat == firstPlayer) break;
        if (players[seat]->playerBid != kNoBid) return false;
    }
    return true;
}

bool Game::isLegal(const Card& card, int seat) const {
    const Player& player = *players[seat];
    // It makes no difference whether the card has left the hand: `hasAllSpades` is asked only
    // about a spade, and an empty hand counts as all spades, so a last spade may be led.
    if (currentTrick.empty()) return !card.isSpade() || spadesBroken || player.hasAllSpades();
    const Suit led = currentTrick.front()->suit;
    return card.suit == led || !player.checkSuit(led);
}

bool Game::checkRound(const Card& card, int seat, bool testOnly) {
    if (!isLegal(card, seat)) return false;
    if (!testOnly && !currentTrick.empty() && card.isSpade() && !spadesBroken) {
        spadesBroken = true;
        if (delegate) delegate->spadesBrokenPending = true;
    }
    return true;
}

void Game::checkSpadesOnly(int seat) {
    if (!players[seat]->hasAllSpades()) return;
    spadesBroken = true;
    if (delegate && !delegate->spadesAnimationShown) delegate->spadesBrokenPending = true;
}

}  // namespace spades
