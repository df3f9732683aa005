/*
 * Turns the match's reports into card movements and uses the end of each movement to ask the match
 * for its next step. A thrown card ends in `spriteMoveFinished`, a collected trick in
 * `spriteHided`, and those two keep the hand going. Each path must therefore lead to one further
 * step: without it play would stop, and with two it would run ahead of the table. The spades
 * animation is a detour that postpones that step.
 */
#include "scenes/table/card_play.h"

#include <utility>

#include "services/sound_manager.h"

namespace spades {

CardPlay::CardPlay(const TableContext& table, TableButtons& buttons, PlayerBoxes& boxes, HandFan& fan, Hints& hints,
                   LayerSwitch& layers, std::function<void()> handEnded)
    : table_(table),
      buttons_(buttons),
      boxes_(boxes),
      fan_(fan),
      hints_(hints),
      layers_(layers),
      handEnded_(std::move(handEnded)) {}

void CardPlay::start() {
    table_.game().playNextHand(false);
}

void CardPlay::resume() {
    Game& game = table_.game();
    for (Card* card : game.currentTrick) {
        // Laid down instantly, these cards start no animation, so none of them asks the match to
        // move on; the single call after the loop does.
        botPlayedCard(card->ownerSeat, &table_.player(card->ownerSeat), card, game.trickNumber, true);
    }
    game.playNextHand(true);
}

void CardPlay::botPlayedCard(int seat, Player* /*player*/, Card* card, int /*trickNumber*/, bool instant) {
    if (instant) {
        trick_.layDown(*card, seat);
    } else {
        trick_.throwBotCard(*card, seat, [this, seat] { spriteMoveFinished(seat); });
    }
}

void CardPlay::getReadyForPlayer(bool ready) {
    awaitsHumanCard_ = ready;
    buttons_.getReadyForPlayer(ready);
}

bool CardPlay::playHumanCard(CardNode& node) {
    // The match has to take the card before anything on screen changes, so a refusal leaves the
    // hand as it was.
    if (!table_.game().playHumanCard(node.card())) return false;
    getReadyForPlayer(false);
    hints_.hintOperations(false);
    hints_.clearCardHint();
    hints_.removeGlow();

    // The card leaves the fan before the others close up; otherwise they would still keep a place
    // for it.
    fan_.release(node);
    fan_.MakeCardsMoveAvailable(true);
    fan_.arrangePositionsAfterPlay(false);
    trick_.throwHumanCard(node, [this] { spriteMoveFinished(kHumanSeat); });
    // Until the human's first card the boxes stress the bids; from now on, the tricks.
    if (table_.game().trickNumber == 1) boxes_.showScores(false);
    return true;
}

void CardPlay::spriteMoveFinished(int seat) {
    boxes_.setPlayerShadow(seat, true);
    // Reads and clears the flag in one go, so later cards do not set off the sound and animation
    // again.
    if (std::exchange(spadesBrokenPending, false)) {
        spadesAnimationShown = true;
        SoundManager::playSound(SoundNames::special_0);
        if (settings().showanimations.get() && table_.game().currentTrick.back()->isSpade()) {
            spadesAnimation_.playQueenOfTheSpadesAnimation(buttons_.exitLevel(), [this] { removeAnimation(); });
            // The next step is left to `removeAnimation`; falling through would ask for it twice.
            return;
        }
    }
    table_.game().playNextHand(false);
}

void CardPlay::removeAnimation() {
    spadesAnimation_.remove();
    // Play waits until no other layer covers the table.
    layers_.whenUncovered([this] { table_.game().playNextHand(false); });
}

void CardPlay::roundEnded() {
    const int taker = table_.game().firstPlayer;
    boxes_.setPlayerShadow(taker, false);
    // With no cards to collect there is no animation, and `spriteHided` is not called from here.
    if (trick_.isEmpty()) return;
    trick_.collect(taker, lastTrickPoints, boxes_.scorePosition(taker), [this] { spriteHided(); });
}

void CardPlay::spriteHided() {
    Game& game = table_.game();
    boxes_.showScores(false);
    if (!game.allTricksPlayed()) {
        game.continueRound();
        // The match goes on to the next trick, and the end of the hand below is left for the last
        // one.
        return;
    }
    // The match closes the hand before `handEnded_` runs, so its listener finds the match already
    // finished with it.
    game.gameEnded();
    SoundManager::playSound(SoundNames::notification_0);
    handEnded_();
}

void CardPlay::printDeck(bool deal, bool /*clearOld*/, bool faceUp) {
    if (deal) {
        fan_.deal(faceUp, {});
    } else {
        fan_.printDeck(faceUp);
    }
}

void CardPlay::layOut() {
    spadesAnimation_.remove();
    trick_.layOut();
}

}  // namespace spades
