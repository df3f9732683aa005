#pragma once

#include <functional>

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace spades {

/// The main menu's button for the hourly gift, "btnGift", and its countdown. It is dim and shows the wait until the
/// gift is ready; then it lights up and pulses. Its nodes and its timer belong to `menu`.
class GiftButton {
public:
    GiftButton(engine::Node& menu, std::function<void()> onTap);
    GiftButton(const GiftButton&) = delete;
    GiftButton& operator=(const GiftButton&) = delete;

    void layOut(float x);
    [[nodiscard]] const engine::Node* caption() const { return caption_; }

    /// What the player sees, which follows the countdown at its next tick.
    [[nodiscard]] bool isReady() const { return ready_; }
    void stopPulse();

    /// Begins the next hour.
    void restart();
    /// For the time in which the menu does not run.
    void storeTimeLeft() const;
    /// Takes up the stored countdown again.
    void catchUp();

private:
    void Timer(float elapsed);
    void pulse();

    engine::Button* button_;
    engine::Label* caption_;
    float timeLeft_;
    bool ready_ = false;
    /// 0 until the first layout.
    float baseScale_ = 0;
};

}  // namespace spades
