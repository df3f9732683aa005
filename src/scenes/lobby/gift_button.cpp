/*
 * Counts down to the next gift and shows the state on a button and its caption. Timer does the
 * work at each tick: it updates ready_, the text and the dimming, and starts the pulse. The first
 * layout must supply baseScale_ before the button can pulse.
 */
#include "scenes/lobby/gift_button.h"

#include "engine/actions/actions.h"
#include "services/core/localization.h"
#include "services/core/timer_operations.h"
#include "services/nodeutils.h"
#include "views/countdown_text.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr float kHeight = 70;
constexpr float kTickSeconds = 10;
constexpr int kPulseTag = 1000;

}  // namespace

GiftButton::GiftButton(Node& menu, std::function<void()> onTap)
    : button_(menu.add(button(frame("gift_icon.png"), std::move(onTap)),
                       {.name = "btnGift", .at = {43.2, -100}, .scaledTo = {kHeight, kHeight}})),
      caption_(menu.add(label(" ", centered(heavy(16))), {.name = "lblGift", .anchor = anchor::kBottom})),
      timeLeft_(bonusTimer.timeLeft()) {
    Timer(1);
    // The callback holds this object's address, so the object must live as long as the menu's
    // timer runs.
    menu.every(kTickSeconds, "Timer", [this](float elapsed) { Timer(elapsed); });
}

void GiftButton::layOut(float x) {
    caption_->setPosition({x, 1});
    if (!button_) return;
    baseScale_ = button_->scaleFor({0, kHeight}).y;
    nodeutils::glideToHeight(button_, {x, 56}, kHeight);
}

void GiftButton::restart() {
    // Set before Timer runs, which would otherwise find the gift still ready and pulse again.
    timeLeft_ = bonusTimer.duration;
    stopPulse();
    Timer(1);
    bonusTimer.start();
}

void GiftButton::storeTimeLeft() const {
    bonusTimer.storeTimeLeft(timeLeft_);
}

void GiftButton::catchUp() {
    timeLeft_ = bonusTimer.timeLeft();
}

void GiftButton::Timer(float elapsed) {
    // Judged before the subtraction: 5 seconds left become -5 at this tick, and the gift is ready
    // at the next.
    ready_ = timeLeft_ <= 0;
    if (!ready_) timeLeft_ -= elapsed;
    caption_->setText(ready_ ? localize("MM_COLLECT") : countdownText(timeLeft_));
    if (button_) button_->setOpacity(ready_ ? 255 : 80);
    if (ready_) pulse();
}

void GiftButton::pulse() {
    // Only layOut sets the scale, and only if there is a button, so this test also guards against
    // a missing one.
    if (baseScale_ == 0) return;
    const auto to = [this](float seconds, Vec2 factor) { return act::scaleTo(seconds, factor * baseScale_); };
    const auto beat = [&] {
        return act::sequence(to(0.2f, {1.5, 1.5}), to(0.4f, {0.92, 0.72}), to(0.2f, {1.12, 1.27}), to(0.4f, {1, 1}));
    };
    // Two beats of 1.2 seconds and the pause take 3.9, so a pulse ends before the next tick starts
    // another.
    nodeutils::run_action(button_, act::sequence(beat(), act::delay(1.5f), beat()), kPulseTag);
}

void GiftButton::stopPulse() {
    if (baseScale_ == 0) return;
    button_->stopAction(kPulseTag);
    // A beat stopped halfway would leave the button stretched.
    button_->setScale(baseScale_);
}

}  // namespace spades
