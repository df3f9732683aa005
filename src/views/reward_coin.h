#pragma once

#include "engine/text/label.h"
#include "views/screen.h"

namespace spades {

/// The overlay that announces coins won, or a new level with its coins. OK and the back key close it, and credit the
/// coins if that is when they are credited.
struct RewardCoin {
    static constexpr const char* kViewName = "RewardCoinView";

    /// When the coins reach the balance: once, at one of these moments.
    enum class Credit {
        /// As the player takes them with OK or the back key.
        onOk,
        /// As the overlay opens, in the frame that won them, so that an end of the app before OK cannot take them
        /// back. The overlay still asks the player to take them, the coin label shows the new balance at once, and OK
        /// only closes it.
        onShow,
        /// The caller has added them itself. The overlay says that they are in, and OK only closes it.
        already,
    };

    int amount = 0;
    Credit credit = Credit::onOk;
    bool isNewLevel = false;
    int level = 0;
    bool isVideoReward = false;
    /// Shows the new balance after the crediting.
    engine::Handle<engine::Label> coinLabel;
    /// Called once the overlay has closed and the coins are in the balance.
    std::function<void()> onClosed;

    void show(Screen& screen) const;
};

/// What a screen that offers coins for a video lends to the crediting. Any of it may be missing.
struct IMListener {
    engine::Handle<engine::Label> coinLabel;
    /// The screen's video button, its caption and its picture of words, which light up when a video is ready.
    engine::Handle<engine::Node> adButton;
    engine::Handle<engine::Node> adButtonLabel;
    engine::Handle<engine::Node> adButtonImage;
    engine::Handle<Screen> scene;

    /// Credits the pending award, and announces it together with the extra that was credited before the video.
    void reward() const;
};

/// Adds to the balance, and shows the new one in its short form in `coinLabel`, if there is one.
void creditCoins(int amount, engine::Label* coinLabel);

}  // namespace spades
