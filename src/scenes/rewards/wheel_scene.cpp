/*
 * Runs the wheel from touch to prize: touchEnded() starts the spin, and when the wheel stops
 * spinStop() restarts the countdown, credits the prize and reports the spin. A watched video ends
 * the countdown through onEarned, which frees the spin button again. The segments are drawn at
 * construction from the player's level. drawLayout() runs at the end of construction and again on
 * each rotation, so it must stay repeatable.
 */
#include "scenes/rewards/wheel_scene.h"

#include "views/screen_events.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kCategory = "WHEELSCENE_EVENT";

void report(std::string action, std::string label) {
    ThirdPartyManager::logEvent(kCategory, std::move(action), std::move(label), playerLevel());
}

}  // namespace

// video_ is given nodes of buttons_, so buttons_ has to be declared before it in the class.
WheelScene::WheelScene(Navigator& navigator)
    : Screen("WheelScene", navigator, "Wheel Screen"),
      background_(addBackground("backgrounds/mainmenubg.jpg", kCategory)),
      closeButton_(*this, CloseButton::kLarge),
      wheel_(add(std::make_unique<PrizeWheel>(drawWheelSegments(playerLevel(), platform().random)), {.name = "wheel"})),
      buttons_(*this),
      video_({.category = kCategory,
              .events = {"WATCHAD_COMPLETED", "WATCHAD_CANCELED", "WATCHAD_COMPLETED_REVENUE_PAID"},
              .imListener = {.adButton = buttons_.video().button,
                             .adButtonLabel = buttons_.video().caption,
                             .scene = this},
              .onEarned = [this] { buttons_.endCountdown(); }}) {
    onTouch({.ended = [this](Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        GoToMainMenuScene();
        return true;
    });
    drawLayout();
}

void WheelScene::drawLayout() {
    const WheelLayout layout = wheelLayoutFor(visibleSize());
    if (background_) background_->place({.at = visibleSize().middle(), .scaledTo = coveringSize(*background_)});
    closeButton_.layOut();
    wheel_->setPosition(layout.centre);
    wheel_->setDiameter(layout.diameter);
    buttons_.layOut(layout);
}

// The countdown decides which of the two buttons answers: the spin button while it is hidden, the
// video button while it is shown.
void WheelScene::touchEnded(const Touch& touch) {
    if (closeButton_.isHit(touch)) {
        GoToMainMenuScene();
    } else if (hits(buttons_.spin().button, touch)) {
        if (!buttons_.isCountdownShown()) wheel_->spinStart([this](int prize) { spinStop(prize); });
    } else if (hits(buttons_.video().button, touch)) {
        if (buttons_.isCountdownShown()) askForVideo();
    }
}

void WheelScene::askForVideo() {
    // The wish for a video is reported even when none can be offered; the second event marks those
    // cases.
    report("WATCHAD", "0");
    if (RewardedVideo::canBeOffered()) {
        video_.request();
    } else {
        report("WATCHAD_NOREWARDEDAD", "0");
    }
}

void WheelScene::spinStop(int prize) {
    // The spin is spent once the countdown has restarted, so the prize must reach the store in this same frame.
    buttons_.restartCountdown();
    RewardCoin{.amount = prize, .credit = RewardCoin::Credit::onShow}.show(*this);
    // Level 7 is reported as _LEVEL_0007 and level 12 as _LEVEL_GT1012.
    report("WHEEL_SPIN", (playerLevel() <= 9 ? "_LEVEL_000" : "_LEVEL_GT10") + std::to_string(playerLevel()));
}

void WheelScene::GoToMainMenuScene() {
    // buttons_ counts the time itself, so its value is stored before the scene is left.
    buttons_.storeCountdown();
    leaveForMainMenu(*this, "wheel.plist");
}

}  // namespace spades
