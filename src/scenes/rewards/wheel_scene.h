#pragma once

#include "scenes/rewards/prize_wheel.h"
#include "scenes/rewards/spin_buttons.h"
#include "views/close_button.h"
#include "views/rewarded_video.h"

namespace spades {

/// The prize wheel: one spin every six hours, or sooner for a video. The spin is used up and its prize credited in the
/// frame in which the wheel stops; the player is then asked to take the prize, which only closes the overlay.
class WheelScene final : public Screen {
public:
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator) {
        return std::make_unique<WheelScene>(navigator);
    }

    explicit WheelScene(Navigator& navigator);

private:
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }
    void touchEnded(const engine::Touch& touch);
    void askForVideo();
    void spinStop(int prize);
    void GoToMainMenuScene();

    engine::Sprite* background_;
    CloseButton closeButton_;
    PrizeWheel* wheel_;
    SpinButtons buttons_;
    RewardedVideo video_;
};

}  // namespace spades
