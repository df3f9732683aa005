#pragma once

#include "engine/text/label.h"
#include "scenes/rewards/wheel_layout.h"
#include "views/screen.h"

namespace spades {

/// The wheel's two buttons and the six hours between spins. While those run, the spin button shows them and the video
/// button offers a way round them. Its nodes belong to the screen; the buttons are "btnSpin" and "btnVideo".
class SpinButtons {
public:
    /// A picture on a plate, under a caption.
    struct Plated {
        engine::Sprite* plate;
        engine::Sprite* button;
        engine::Label* caption;
    };

    explicit SpinButtons(Screen& screen);
    SpinButtons(const SpinButtons&) = delete;
    SpinButtons& operator=(const SpinButtons&) = delete;

    void layOut(const WheelLayout& layout);

    [[nodiscard]] const Plated& spin() const { return spin_; }
    [[nodiscard]] const Plated& video() const { return video_; }
    [[nodiscard]] bool isCountdownShown() const { return isCountdownShown_; }

    void restartCountdown();
    void endCountdown();
    void storeCountdown() const;

private:
    /// The countdown's tick. It takes one more after the time has run out to free the spin.
    void Timer(float elapsed);
    void showCountdown(bool shown);

    Plated spin_;
    Plated video_;
    float timeLeft_;
    bool isCountdownShown_ = false;
};

}  // namespace spades
