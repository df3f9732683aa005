// The turn engine: step by step with a table, or a whole hand at once without one.

#include <algorithm>

#include "model/game.h"

namespace spades {

void Game::continueRound() {
    const int seat = seatToAct();
    if (delegate) delegate->setPlayerShadow(seat, false);
    // Has to happen before the lead is chosen: `checkRound` breaks spades only for a card that
    // follows, not for the one that is led.
    if (turnInTrick == 0) checkSpadesOnly(seat);

    if (seat == kHumanSeat) {
        if (!delegate) return;
        delegate->MakeCardsMoveAvailable(false);
        delegate->PlaceCardsWhenNewOrientation(0);
        delegate->clearCardHint();
        delegate->hintOperations(true);
        delegate->getReadyForPlayer(true);
        return;
    }

    if (delegate) {
        delegate->clearCardHint();
        delegate->hintOperations(false);
    }
    Card* card = playCardOf(seat);
    if (!delegate) return;
    if (card) {
        delegate->botPlayedCard(seat, players[seat], card, trickNumber, false);
    } else {
        delegate->botHadNoCard = true;
    }
}

// A `turnInTrick` of -1 opens the hand, fewer than four cards pass the turn on, and four close the
// trick. With leader 1 and two cards down, `turnInTrick` goes from 1 to 2 and seat 3 acts. After
// `prepareResume` it is 2 already, so a resumed call skips the step. Only the first trick is led
// from here; for later ones the table calls `continueRound`.
void Game::playNextHand(bool resumed) {
    const bool firstTrick = turnInTrick == -1;
    if (!firstTrick && currentTrick.size() < kSeats) {
        if (!resumed) {
            if (currentTrick.empty()) return;
            ++turnInTrick;
        }
        continueRound();
        return;
    }

    if (!firstTrick) closeTrick();
    ++trickNumber;
    turnInTrick = 0;
    currentTrick.clear();
    if (delegate) delegate->roundEnded();
    if (firstTrick && !allTricksPlayed()) continueRound();
}

bool Game::playHumanCard(const Card& card) {
    // Once the human's card is in the trick, the trick's size is one ahead of `turnInTrick` until
    // `playNextHand` moves on, so a second card is refused. The -1 before the first trick never
    // matches a size.
    const bool humansTurn = turnInTrick == std::ssize(currentTrick) && seatToAct() == kHumanSeat;
    if (!humansTurn) return false;
    Player& human = *players[kHumanSeat];
    const int index = human.FindCardIndex(card.suit, card.value, 0, kTricksPerHand);
    Card* held = human.humanPlayedCard(index);
    if (!held || !tryToPlay(held, kHumanSeat)) return false;
    playedCount = 0;
    return true;
}

void Game::gameEnded() const {
    if (!allTricksPlayed()) return;
    printPoints();
    printWinner();
    printTotalPoints();
}

Card* Game::playCardOf(int seat) {
    Card* card = nullptr;
    do {
        card = players[seat]->performAction(deck->stock, currentTrick);
        if (!card) return nullptr;
    } while (!tryToPlay(card, seat));
    // Sent only once the card has been accepted, so `currentTrick` already ends with it.
    for (Player* player : players) player->notifyPlay(currentTrick, seat, *card);
    return card;
}

bool Game::tryToPlay(Card* card, int seat) {
    if (!checkRound(*card, seat, false)) {
        players[seat]->addToHand(card);
        players[seat]->sortHand();
        return false;
    }
    currentTrick.push_back(card);
    // The card is now in both the trick and the stock, which is how the stock becomes whole again
    // by the end of the hand.
    deck->restockDeck(card);
    return true;
}

void Game::creditTrick() {
    // `findTaker` counts from the old leader, whom this line then replaces with the taker. That is
    // why `closeTrick` notes the leader before calling here.
    firstPlayer = findTaker(firstPlayer);
    tricksTaken[firstPlayer] += calculatePoints();
}

void Game::closeTrick() {
    Round round{.firstPlayer = firstPlayer};
    std::ranges::transform(currentTrick, round.cards.begin(), [](const Card* card) { return *card; });
    creditTrick();
    round.taker = firstPlayer;
    rounds.push_back(round);
    players[round.taker]->addPoints(calculatePoints());
    if (delegate) delegate->lastTrickPoints = calculatePoints();
}

std::optional<HandResult> Game::playNewGameOldFashion(bool loop) {
    for (int hands = 1;; ++hands) {
        if (loop) playNewGame(false);
        bidUnattended();
        if (!playTricksUnattended()) return std::nullopt;
        const HandResult result = calculateNewLevelAndExperience();
        if (!loop || result.gameOver || hands == kMostUnattendedHands) return result;
    }
}

void Game::bidUnattended() {
    for (Player* player : players) {
        // A bid that the human has already made is kept, while the other seats bid anew.
        if (player->seat == kHumanSeat && player->playerBid != kNoBid) continue;
        const int bid = player->Bid();
        player->playerBid = solo ? bid : limitedByPartner(bid, players[partnerOf(player->seat)]->playerBid);
    }
    neighboursBid();
}

// Unlike `playNextHand`, this leaves `trickNumber`, `turnInTrick` and `rounds` untouched.
bool Game::playTricksUnattended() {
    for (int trick = 0; trick < kTricksPerHand; ++trick) {
        currentTrick.clear();
        checkSpadesOnly(firstPlayer);
        for (int turn = 0; turn < kSeats; ++turn) {
            if (!playCardOf(seatAfter(firstPlayer, turn))) return false;
        }
        creditTrick();
    }
    return true;
}

}  // namespace spades
