/*
 * Follows one touch on a hand card from its start to its end and decides whether the card is
 * played, left raised or sent back. `began` selects the card and sets the gesture, `moved` may
 * turn that gesture into a drag, and `ended` acts on it. `selectedCard_` links the steps and also
 * outlives a touch when a card is left raised, which is how a second tap is recognised. The
 * table's own rules are reached through the hooks, and the look of the hand through the fan.
 */
#include "scenes/table/card_input.h"

#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "services/core/settings.h"

namespace spades {

using namespace engine;

namespace {

/// A finger that bounces must not play a card.
constexpr double kLeastTimeBetweenTouches = 0.3;
constexpr float kDragThreshold = 5;
constexpr float kRaise = 20;
constexpr float kReturnDelay = 0.05f;
constexpr int kDraggedZ = 100;
constexpr int kReturnTag = 2;

}  // namespace

CardInput::CardInput(const TableContext& table, HandFan& fan, Hooks hooks)
    : table_(table), fan_(fan), hooks_(std::move(hooks)), lastCardTouchTime_(platform().clock.monotonic()) {}

TouchListener CardInput::addEvents(CardNode& card) {
    return {.began = [this, &card](Touch& touch) { return began(card, touch); },
            .moved = [this, &card](Touch& touch) { moved(card, touch); },
            .ended = [this, &card](Touch&) { ended(card); },
            .cancelled = [this](Touch&) { sendBack(); }};
}

bool CardInput::began(CardNode& card, Touch& touch) {
    if (!card.contains(touch.location)) return false;
    // The time is stored even when the touch is then refused, so a quick series of taps keeps
    // extending the wait: taps at 0, 0.2 and 0.4 seconds admit at most the first.
    const double previous = std::exchange(lastCardTouchTime_, platform().clock.monotonic());
    if (lastCardTouchTime_ - previous < kLeastTimeBetweenTouches) return false;
    // A card still waiting to go back blocks new touches, so its delayed reset cannot disturb a
    // new selection.
    if (!hooks_.acceptsCard() || (returningCard_ && returningCard_->isRunningAction(kReturnTag))) return false;

    const bool secondTap = selectedCard_ == &card;
    // Touching another card gives up the raised one, even when the new card turns out not to be
    // playable.
    if (!secondTap) sendBack();
    if (!fan_.isPlayable(card)) {
        touch.stopped = true;
        return false;
    }

    selectedCard_ = &card;
    const bool doubleTap = settings().settingCardThrowMode() == Settings::enumSettingCardThrowMode::doubleTap;
    gesture_ = doubleTap && !secondTap ? Gesture::raising : Gesture::throwing;
    if (gesture_ == Gesture::raising) raise(card);
    return true;
}

void CardInput::moved(CardNode& card, const Touch& touch) {
    // After `dropSelection` nothing is selected, so the rest of the touch has no effect.
    if (selectedCard_ != &card) return;
    const Vec2 step = touch.delta();
    if (gesture_ == Gesture::dragging) {
        card.setPosition(card.position() + step);
        const float middle = table_.geometry.screen.width / 2;
        // The tilt grows to 15 degrees at the screen's edges: on a screen 800 wide, a card at x =
        // 600 is turned by 200 * 15 / 400 = 7.5.
        card.setRotation(360 + (card.position().x - middle) * 15 / middle);
    } else if (std::abs(step.x) >= kDragThreshold || std::abs(step.y) >= kDragThreshold) {
        // The threshold is held against a single move, not the whole path, and the card starts to
        // follow with the next move.
        gesture_ = Gesture::dragging;
        card.setZ(kDraggedZ);
    }
}

void CardInput::ended(CardNode& card) {
    hooks_.touched();
    // A first tap in double-tap mode ends here and keeps its selection for the second tap.
    if (selectedCard_ != &card || gesture_ == Gesture::raising) return;

    const bool highEnough = card.position().y + card.size().height / 2 >= table_.geometry.box(kHumanSeat).top();
    // The table is asked again, as it may have stopped waiting for a card since the touch began. A
    // refused card goes back like one dropped too low.
    if ((gesture_ == Gesture::throwing || highEnough) && hooks_.acceptsCard() && hooks_.play(card)) {
        selectedCard_ = nullptr;
    } else {
        sendBack();
    }
}

void CardInput::raise(CardNode& card) {
    for (CardNode* other : fan_.nodes()) {
        if (other != &card) other->setColor(fan_.isPlayable(*other) ? Color{180, 180, 180} : Color{110, 110, 110});
    }
    card.setPosition(card.position() + Vec2{0, kRaise});
}

void CardInput::sendBack() {
    // The selection is cleared first, so a further call finds nothing and does no harm to the card
    // on its way back.
    CardNode* card = std::exchange(selectedCard_, nullptr);
    if (!card) return;
    returningCard_ = card;
    card->run(act::sequence(act::delay(kReturnDelay), act::call([this, card] { fan_.undoLocalZorder(*card); })),
              kReturnTag);
    fan_.MakeCardsMoveAvailable(false);
}

void CardInput::dropSelection() {
    CardNode* card = std::exchange(selectedCard_, nullptr);
    if (!card) return;
    fan_.undoLocalZorder(*card);
    fan_.MakeCardsMoveAvailable(false);
}

}  // namespace spades
