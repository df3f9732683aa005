/*
 * Runs a match with no screen by keeping a single pending action in `next`. Each `step` takes that
 * action and calls the game, whose callbacks into this class, or the step itself, name the
 * following one. Bids come one at a time, cards land and tricks are gathered until the hand is
 * scored and the next is dealt. `playOutSavedGame` uses this to carry a saved text through a whole
 * hand, checking it as it goes.
 */
#include "support/match/blind_table.h"

#include <stdexcept>
#include <utility>

#include "bots/base_logic.h"
#include "services/core/operations.h"

namespace spades::test {
namespace {

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::logic_error(otherwise);
}

}  // namespace

BlindTable::BlindTable(enumPlayerType bots) {
    do {
        // The call is told only whether the match is solo, so new matches are begun until seat 0
        // has the wanted kind of player.
        driver_.playTheGame(this, bots == enumPlayerType::ruleBasedSingle);
    } while (driver_.seats[0]->playerType != bots);
}

BlindTable::BlindTable(const SavedGameDocument& document) : saved(document.table) {
    driver_.playTheGame(this, document);
}

void BlindTable::resume() {
    const ResumePoint point = game().prepareResume(saved);
    saved.handNotShownYet = saved.gameIsInBiddingMode =
        point == ResumePoint::bidding && game().players[kHumanSeat]->playerBid == kNoBid;
    // Cleared before the switch, because in the play case the callbacks made during `playNextHand`
    // set it.
    next = Next::nothing;
    switch (point) {
        case ResumePoint::bidding: next = Next::bid; break;
        case ResumePoint::play: game().playNextHand(true); break;
        case ResumePoint::handEnd: next = Next::endHand; break;
        case ResumePoint::nextHand: next = Next::deal; break;
    }
}

void BlindTable::step() {
    // The action is cleared before it runs, so one that schedules nothing leaves `nothing`, which
    // ends `playUntil`.
    switch (std::exchange(next, Next::nothing)) {
        case Next::bid: takeOneBid(); break;
        case Next::takeHumanCard: playForHuman(); break;
        case Next::land:
            if (std::exchange(spadesBrokenPending, false)) spadesAnimationShown = true;
            MakeCardsMoveAvailable(true);
            game().playNextHand(false);
            break;
        case Next::gather:
            if (game().allTricksPlayed()) {
                next = Next::endHand;
            } else {
                game().continueRound();
            }
            break;
        case Next::endHand:
            game().gameEnded();
            lastResult = game().calculateNewLevelAndExperience();
            next = Next::deal;
            break;
        case Next::deal:
            game().playNewGame(false);
            saved.handNotShownYet = saved.gameIsInBiddingMode = true;
            next = Next::bid;
            break;
        case Next::nothing: break;
    }
}

void BlindTable::playUntil(Next wanted) {
    while (next != wanted && next != Next::nothing) step();
}

// Gives one bid per call, from the first player round, skipping seats that have bid; a resumed
// auction thus goes on where it stopped. The call that finds all bids made closes the auction
// instead.
void BlindTable::takeOneBid() {
    for (int turn = 0; turn < kSeats; ++turn) {
        Player& player = *game().players[seatAfter(game().firstPlayer, turn)];
        if (player.playerBid != kNoBid) continue;
        if (player.seat == kHumanSeat) {
            const int bid = Operations::getRandomNumber(-1, 5);
            // A roll of -1 becomes blind nil, and 0 to 5 are bid as they are.
            player.playerBid = bid < 0 ? kBlindNil : bid;
            saved.handNotShownYet = saved.gameIsInBiddingMode = false;
        } else {
            player.playerBid = player.Bid();
        }
        next = Next::bid;
        return;
    }
    game().neighboursBid();
    next = Next::land;
}

void BlindTable::playForHuman() {
    const Cards legal =
        BaseLogic::cardsWhere(game().players[kHumanSeat]->hand, [](const Card& card) { return card.playable; });
    require(!legal.empty(), "the human has no card to play");
    Card& card = *legal[Operations::getRandomNumber(0, static_cast<int>(legal.size()) - 1)];
    // Index 0 gives -10 and index 12 gives 10.4, so each place in the hand has its own angle.
    card.rotation = static_cast<float>(card.handIndex) * 1.7f - 10;
    require(game().playHumanCard(card), "a legal card was refused");
    next = Next::land;
}

void BlindTable::botPlayedCard(int /*seat*/, Player* /*player*/, Card* /*card*/, int /*trick*/, bool /*instant*/) {
    ++game().playedCount;
    // Play goes on in the next step, not inside this callback, so a test can stop while the card
    // is on its way.
    next = Next::land;
}

// Passing true locks the whole hand. Passing false marks the legal cards, and `playForHuman` picks
// from those marks.
void BlindTable::MakeCardsMoveAvailable(bool lock) {
    for (Card* card : game().players[kHumanSeat]->hand) card->playable = !lock && game().isLegal(*card, kHumanSeat);
}

bool playOutSavedGame(std::string_view text) {
    using Next = BlindTable::Next;
    const std::optional<SavedGameDocument> document = parseSavedGame(text);
    if (!document) return false;

    BlindTable table(*document);
    table.resume();
    // A document resumed between hands skips this loop and goes straight to the checks.
    while (table.next != Next::deal) {
        require(table.next != Next::nothing, "play is stuck");
        // The hint's result is dropped; it is asked for only to run that code on this position.
        if (table.next == Next::takeHumanCard) std::ignore = Spades::GiveCardHint(table.game());
        table.step();
    }
    require(table.game().deck->checkDeck() && table.game().handIsScored(), "the hand did not end whole");
    require(parseSavedGame(printSavedGame(table.save())).has_value(), "the finished hand cannot be saved");

    // The pending action is the deal, so the bid hint below is for a fresh hand.
    table.step();
    require(Spades::BidForPlayers(table.game())[kHumanSeat] != kNoBid, "there is no bid hint");
    return true;
}

}  // namespace spades::test
