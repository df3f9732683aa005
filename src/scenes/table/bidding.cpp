/*
 * Plays a round of bidding as timed sequences on the table's scene. start() lets the computer
 * seats before the human bid, then turns to askForBlindNil() or passCards(); exchangeCards()
 * records the human's choice and bidAfterHuman() plays the seats that remain. The recorded
 * playerBid values and nextBidder() tell where to go on, so a round taken up again also enters
 * through start(). Each path ends by clearing the arrow and calling hooks_.ended.
 */
#include "scenes/table/bidding.h"

#include "engine/actions/actions.h"
#include "services/sound_manager.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;
using act::call;

namespace {

constexpr const char* kArrowName = "turnindicator";
/// Above the hand.
constexpr int kDealAgainZ = 50;

}  // namespace

Bidding::Bidding(const TableContext& table, PlayerBoxes& boxes, HandFan& fan, Hints& hints, const LayerSwitch& layers,
                 Hooks hooks)
    : table_(table), boxes_(boxes), fan_(fan), hints_(hints), layers_(layers), hooks_(std::move(hooks)) {}

// The blind nil question stays open only while the human has not bid. start() depends on this flag
// for the human's turn, so restore() has to come first.
void Bidding::restore(bool handNotShownYet) {
    handNotShownYet_ = handNotShownYet && table_.player(kHumanSeat).playerBid == kNoBid;
}

void Bidding::start() {
    Game& game = table_.game();
    // The seat is reported with 100 added, so -1 is logged as 99; the bidding then opens from the
    // left seat.
    if (game.firstPlayer < 0 || game.firstPlayer >= kSeats) {
        ThirdPartyManager::logEvent(kGameEvent, "GAME_ERROR", std::to_string(game.firstPlayer + 100), playerLevel());
        game.firstPlayer = game.handLeader = kLeftSeat;
    }
    // A round that is taken up again shows the bids made so far.
    for (const int seat : kAllSeats) {
        if (table_.player(seat).playerBid != kNoBid) boxes_.setValueOfScoreForPlayer(seat, true);
    }
    if (table_.player(kHumanSeat).playerBid != kNoBid) {
        // There may be no panel to close here, but the boxes and hooks_.humanHasBid are still
        // brought up to date.
        closeBidding();
        bidAfterHuman();
        return;
    }

    const int next = game.nextBidder();
    const auto humanTurn = [this] { handNotShownYet_ ? askForBlindNil() : passCards(); };
    if (next == kHumanSeat) {
        repositionTurnIndicator(kHumanSeat);
        humanTurn();
        return;
    }
    table_.scene.run(
        act::sequence(act::sequence(botTurns(next, kHumanSeat)), arrowTo(kHumanSeat), pause(), call(humanTurn)));
}

// Seats run from first up to but not including end, without wrapping round; if first is not below
// end, there are no steps. Each bid is worked out when its step runs, not when the sequence is
// built, so a bot sees what its partner bid earlier in the same sequence.
Bidding::Steps Bidding::botTurns(int first, int end) {
    Steps steps;
    for (int seat = first; seat < end; ++seat) {
        steps.push_back(act::sequence(arrowTo(seat), pause(), call([this, seat] { guessHowMany(seat); })));
    }
    return steps;
}

Action Bidding::arrowTo(int seat) {
    return call([this, seat] { repositionTurnIndicator(seat); });
}

Action Bidding::pause() const {
    return act::delay(table_.speed.botBidDelay);
}

void Bidding::guessHowMany(int seat) {
    Player& bot = table_.player(seat);
    // The partner may not have bid yet, and then kNoBid is passed on.
    bot.playerBid = BidRules::stored(table_.soloMode).botBid(seat, bot.Bid(), table_.player(partnerOf(seat)).playerBid);
    boxes_.setValueOfScoreForPlayer(seat, true);
}

void Bidding::askForBlindNil() {
    const Game& game = table_.game();
    hints_.setWaiting(false);
    boxes_.setPlayerBoxDark(true);
    const auto totals = totalScores(table_.soloMode, game.lastScoredHand(), game.bidsHistory, game.tricksHistory);
    if (!BidRules::stored(table_.soloMode).offersBlindNil(totals)) {
        // Takes the same path as a choice to see the cards, so the flag is cleared, the hand is
        // shown and hooks_.handShown is called.
        BlindBidButtonClicked(BlindNilOffer::kSeeCards);
        return;
    }
    const auto choose = [this](BlindNilOffer::Choice choice) {
        if (!layers_.layerIsOpen()) BlindBidButtonClicked(choice);
    };
    offer_ = table_.scene.add(std::make_unique<BlindNilOffer>(choose), {.name = "blindNilOfferLayer"});
    offer_->layOut(table_.geometry);
}

void Bidding::BlindBidButtonClicked(BlindNilOffer::Choice choice) {
    closeAskForBlindNil();
    if (choice == BlindNilOffer::kSeeCards) {
        passCards();
    } else {
        // The bid is recorded before the remaining bots take their turns, so a partner among them
        // bids with it in view. confirmBid() waits until they have finished.
        takeHumanBid(kBlindNil, "BID_NIL_BLIND");
        Steps steps = botTurns(kLeftSeat, table_.game().firstPlayer);
        steps.push_back(act::sequence(arrowTo(kNobody), pause(), call([this] { confirmBid(); }), call(hooks_.ended)));
        table_.scene.run(act::sequence(std::move(steps)));
    }
    hooks_.handShown();
}

void Bidding::closeAskForBlindNil() {
    SoundManager::playSound(SoundNames::pass);
    if (offer_) offer_->remove();
    handNotShownYet_ = false;
    fan_.printDeck(true);
}

void Bidding::passCards() {
    const BidRules rules = BidRules::stored(table_.soloMode);
    const int spadesHeld = countOfSuit(table_.player(kHumanSeat).hand, kSpades);
    if (rules.mode == BidRules::Mode::mirror) {
        // Mirror leaves no choice: a hand with 4 spades bids 4 at once, without a panel.
        exchangeCards(spadesHeld);
        return;
    }

    const auto choose = [this](int bid) {
        // A press is ignored while layers_ reports an open layer.
        if (!layers_.layerIsOpen()) exchangeCards(bid);
    };
    const auto hint = [this] { hints_.showHintBid(Hints::Cause::button); };
    const BidChoices choices = rules.humanChoices(table_.player(partnerOf(kHumanSeat)).playerBid, spadesHeld);
    panel_ =
        table_.scene.add(std::make_unique<BidPanel>(table_.geometry, choices, choose, hint), {.name = kBidPanelName});
    dealAgain_ = table_.scene.add(std::make_unique<DealAgainButton>(table_.geometry, hooks_.dealAgainPressed),
                                  {.z = kDealAgainZ});
    boxes_.setPlayerBoxDark(true);
    hints_.beginBid(*panel_);
}

void Bidding::closePanel() {
    if (panel_) panel_->remove();
    if (dealAgain_) dealAgain_->remove();
    hints_.hintOperationsBid(false);
    boxes_.setPlayerBoxDark(false);
}

void Bidding::exchangeCards(int bid) {
    confirmBid();
    takeHumanBid(bid, bid == kNil ? "BID_NIL" : "BID_" + std::to_string(bid));
    bidAfterHuman();
}

void Bidding::bidAfterHuman() {
    const Game& game = table_.game();
    const int next = game.nextBidder();
    // The turns stop short of firstPlayer, who opened the round and has already bid. With nobody
    // left to bid, only the closing step below is run.
    Steps steps = next == Game::kNobody ? Steps{} : botTurns(next, game.firstPlayer);
    // The last computer player's bid is left to be read.
    if (!steps.empty()) steps.push_back(pause());
    steps.push_back(act::sequence(arrowTo(kNobody), call(hooks_.ended)));
    table_.scene.run(act::sequence(std::move(steps)));
}

void Bidding::takeHumanBid(int bid, const std::string& event) {
    table_.player(kHumanSeat).playerBid = bid;
    boxes_.setValueOfScoreForPlayer(kHumanSeat, true);
    boxes_.setPlayerBoxDark(false);
    table_.log(event);
}

void Bidding::confirmBid() {
    SoundManager::playSound(SoundNames::pass);
    table_.log("PASSCARDS_BUTTON_CLICK");
    closeBidding();
}

void Bidding::closeBidding() {
    closePanel();
    hooks_.humanHasBid();
    boxes_.shadeAll();
    boxes_.showScores(true);
}

// The seat is kept so that layOut() can put the arrow back in its new place. kNobody does more
// than remove the arrow: it also calls neighboursBid() on the game.
void Bidding::repositionTurnIndicator(int seat) {
    table_.scene.removeChild(kArrowName);
    turnIndicatorSeat_ = seat;
    if (seat == kNobody) {
        table_.game().neighboursBid();
        return;
    }
    // The arrow turns by 90 degrees for each seat away from kTopSeat, where its rotation is 0.
    table_.scene.add(sprite(frame("arrow.png")), {.name = kArrowName,
                                                  .at = table_.geometry.turnIndicator(seat),
                                                  .scaledTo = {75, 56.53846},
                                                  .rotation = 90.0f * static_cast<float>(seat - kTopSeat),
                                                  .z = 5});
}

void Bidding::layOut() {
    if (offer_) offer_->layOut(table_.geometry);
    if (panel_) panel_->layOut(table_.geometry);
    if (dealAgain_) dealAgain_->layOut(table_.geometry);
    // Without this check, a mere change of layout would call neighboursBid() whenever no seat has
    // the arrow.
    if (turnIndicatorSeat_ != kNobody) repositionTurnIndicator(turnIndicatorSeat_);
}

}  // namespace spades
