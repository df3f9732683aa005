/*
 * Keeps two buttons in one of two states: free to spin, or counting down with the video on offer.
 * The time left is read from spinTimer at construction, then lowered here by a ten-second tick,
 * and storeCountdown() hands it back. Each change of state goes through showCountdown().
 */
#include "scenes/rewards/spin_buttons.h"

#include "services/core/localization.h"
#include "services/core/timer_operations.h"
#include "services/nodeutils.h"
#include "views/countdown_text.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kReadyPicture = "wheel_bttn_unpressed.png";

SpinButtons::Plated addPlated(Node& screen, const std::string& name, const char* picture, const char* captionKey) {
    return {screen.add(sprite(frame("wheel_bttn_bg.png"))), screen.add(sprite(frame(picture)), {.name = "btn" + name}),
            screen.add(label(localize(captionKey), centered(heavy(22, {59, 24, 0}))), {.name = "lbl" + name})};
}

void place(const SpinButtons::Plated& plated, Vec2 at, Size plate) {
    nodeutils::arrange(plated.plate, at, plate, 0);
    nodeutils::arrange(plated.button, at, {plate.width - 20, plate.height - 20}, 0);
    plated.caption->setPosition(at);
}

}  // namespace

SpinButtons::SpinButtons(Screen& screen)
    : spin_(addPlated(screen, "Spin", kReadyPicture, "SPIN")),
      video_(addPlated(screen, "Video", "whee_bttn_adv.png", "WATCH_SPIN")),
      timeLeft_(spinTimer.timeLeft()) {
    // With no time left, one second is set so that Timer(1) shows the countdown and Timer(9) ends
    // it. showCountdown() returns early when the state stays the same, so without that round trip
    // the video button would not be told to hide.
    if (timeLeft_ <= 0) timeLeft_ = 1;
    Timer(1);
    Timer(9);
    screen.every(10, "Timer", [this](float elapsed) { Timer(elapsed); });
}

void SpinButtons::layOut(const WheelLayout& layout) {
    place(spin_, layout.spinButton, layout.plate);
    place(video_, layout.videoButton, layout.plate);
}

void SpinButtons::restartCountdown() {
    timeLeft_ = spinTimer.duration;
    Timer(1);
    spinTimer.start();
}

void SpinButtons::endCountdown() {
    spinTimer.forceTimeIsUp();
    timeLeft_ = 0;
    showCountdown(false);
}

void SpinButtons::storeCountdown() const {
    spinTimer.storeTimeLeft(timeLeft_);
}

void SpinButtons::Timer(float elapsed) {
    // Read before the subtraction: with 8 seconds left, a tick of 10 leaves -2 and still shows the
    // countdown, and the next tick frees the spin.
    const bool running = timeLeft_ > 0;
    if (running) timeLeft_ -= elapsed;
    showCountdown(running);
}

void SpinButtons::showCountdown(bool shown) {
    spin_.caption->setText(shown ? countdownText(timeLeft_) : localize("SPIN"));
    // The text changes with the ticks, the pictures only when the state flips.
    if (shown == isCountdownShown_) return;

    isCountdownShown_ = shown;
    if (spin_.button) spin_.button->setPicture(frame(shown ? "wheel_bttn_time.png" : kReadyPicture));
    for (Node* part : std::initializer_list<Node*>{video_.plate, video_.button, video_.caption}) {
        if (part) part->setVisible(shown);
    }
}

}  // namespace spades
