#pragma once

#include "views/dialog_node.h"

namespace spades {

/// The full-screen promotion of our other card game.
class LaunchMorvath final : public DialogNode {
public:
    static constexpr const char* kName = "LaunchMorvath";
    enum Choice : int { kClose = 0, kOpenGame = 1 };

    explicit LaunchMorvath(Callback callback);

    /// Puts one over the screen, where it reports the player's choice, acts on it and closes.
    static void offer(Screen& screen);

    [[nodiscard]] static bool isWideScreen() { return engine::visibleSize().isLandscape(); }

private:
    void initGUI() override;
    void released(engine::Vec2 location) override;

    engine::Rect pictureArea_;
};

}  // namespace spades
