/*
 * Decides when a card or a bid is suggested, and shows it. A repeating timer or a button calls
 * showHint or showHintBid, and both pass through isDue, which holds a timed hint back until the
 * player has been idle long enough. Whether bidPanel_ is set selects the kind of hint. The chosen
 * card and bid are remembered, so asking again gives the same suggestion.
 */
#include "scenes/table/hints.h"

#include "engine/actions/actions.h"
#include "services/core/timer_operations.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kCardTimer = "showHint";
constexpr const char* kBidTimer = "showHintBid";
constexpr const char* kGlowName = "imghint";

}  // namespace

void Hints::hintOperations(bool on) {
    if (!on) {
        table_.scene.cancelTimer(kCardTimer);
    } else if (!bidPanel_) {
        startTimer(kCardTimer, &Hints::showHint);
    }
}

void Hints::hintOperationsBid(bool on) {
    if (on && bidPanel_) {
        startTimer(kBidTimer, &Hints::showHintBid);
    } else {
        table_.scene.cancelTimer(kBidTimer);
    }
}

// The two conditions on bidPanel_ exclude each other, so switching on starts at most one timer.
void Hints::setWaiting(bool on) {
    hintOperations(on);
    hintOperationsBid(on);
}

void Hints::startTimer(const char* key, void (Hints::*show)(Cause)) {
    const int mode = settings().settingHintMode();
    if (!settings().showhint.get() || (mode != 1 && mode != 3)) return;
    recordTouchTime();
    // The timer repeats until isDue cancels it. With a delay of 6 and a touch at second 2, the
    // tick at 6 finds only 4 idle seconds and passes, and the one at 12 shows the hint.
    table_.scene.every(static_cast<float>(hintDelay), key, [this, show](float) { (this->*show)(Cause::timer); });
}

void Hints::recordTouchTime() {
    lastTouchTime_ = platform().clock.localNow();
}

bool Hints::isDue(Cause cause, const char* timerKey, const std::string& event) {
    if (cause == Cause::timer) {
        const bool idle = timerOperations::TimeDiff(lastTouchTime_) >= hintDelay;
        // A remembered card blocks the timer until clearCardHint, but not the button.
        if (!settings().showhint.get() || !idle || cardHintTarget_) return false;
    }
    table_.log(event + (cause == Cause::button ? "_BUTTON" : "_AUTO"));
    table_.scene.cancelTimer(timerKey);
    return true;
}

void Hints::showHint(Cause cause) {
    using namespace act;
    // isDue comes last because it logs the hint and stops the timer.
    if (bidPanel_ || !fan_.isFaceUp() || !isDue(cause, kCardTimer, "CARD_HINT_SHOWN")) return;
    if (!cardHintTarget_) cardHintTarget_ = chooseCard();
    removeGlow();
    CardNode* card = cardHintTarget_;
    if (!card) return;

    // A card of 100 by 140 at scale 0.5 measures 50 by 70, and its glow 65 by 85.
    const Size size = card->size() * card->scale().x;
    Node* glow = table_.scene.add(sprite(file("oto_hint_glow.png")), {.name = kGlowName,
                                                                      .at = card->position(),
                                                                      .scaledTo = {size.width + 15, size.height + 15},
                                                                      .rotation = card->rotation(),
                                                                      .z = card->z()});
    card->run(sequence(delay(0.2f), tintTo(0.5f, kGrey), tintTo(0.5f, kWhite)));
    // The tinting ends after 1.2 seconds, just before the glow goes.
    if (glow) glow->run(sequence(delay(1.25f), call([glow] { glow->remove(); })));
}

CardNode* Hints::chooseCard() const {
    const Game& game = table_.game();
    if (const std::optional<Card> proposal = Spades::GiveCardHint(game)) {
        if (CardNode* node = fan_.nodeOf(*proposal)) return node;
    }
    // Without a proposal that is in the fan, the first legal card from the left serves, or none.
    for (CardNode* node : fan_.nodes()) {
        if (game.isLegal(node->card(), kHumanSeat)) return node;
    }
    return nullptr;
}

void Hints::clearCardHint() {
    cardHintTarget_ = nullptr;
}

void Hints::removeGlow() {
    table_.scene.removeChild(kGlowName);
}

void Hints::beginBid(BidPanel& panel) {
    bidPanel_ = &panel;
    suggestedBid_ = kNoBid;
    hintOperations(false);
    // This needs bidPanel_ to be set already, or it would cancel the timer instead.
    hintOperationsBid(true);
}

void Hints::showHintBid(Cause cause) {
    if (!bidPanel_ || !isDue(cause, kBidTimer, "BID_HINT_SHOWN")) return;
    if (suggestedBid_ == kNoBid) suggestedBid_ = Spades::BidForPlayers(table_.game())[kHumanSeat];
    if (suggestedBid_ != kNoBid) bidPanel_->showHint(suggestedBid_);
}

}  // namespace spades
