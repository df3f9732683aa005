#pragma once

#include <functional>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "views/screen.h"

namespace spades {

/// The bar along the bottom of the main menu, the room list, the bet screen and the shop: a panel, the player bar, and
/// the ways to the profile and the options. Its nodes belong to the screen; the buttons are "btnProfile" and
/// "btnSettings".
class BottomBar {
public:
    struct Setup {
        /// Of the analytics events.
        const char* category = "";
        /// Where the profile and the options come back to.
        ReturnScreen returnTo = kReturnToMainMenu;
        /// The screen's sprite sheet, unloaded on the way out.
        const char* sheet = "";
        /// Whether the events of the avatar and the profile button, and that of the options button, carry the player's
        /// level in place of 0.
        bool profileReportsLevel = false;
        bool optionsReportLevel = false;
        /// 20 points of it lie below the screen's edge.
        float panelHeight = 130;
        /// The size from which the buttons shrink as they rise into place.
        float entranceButtonSide = 70;
        std::function<void()> beforeLeaving;
    };

    BottomBar(Screen& screen, Setup setup);
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;

    /// Returns the x of the player bar's right end.
    float layOut();

    /// For the end of a touch on the screen: opens the profile, and returns true, when it lies on the avatar.
    bool tapAvatar(const engine::Touch& touch);
    /// Of the two buttons.
    void setEnabled(bool enabled);

private:
    struct Shortcut {
        engine::Button* button = nullptr;
        engine::Label* caption = nullptr;
    };

    Shortcut addShortcut(const char* name, const char* icon, const char* captionKey, std::function<void()> onTap);
    void GoToProfileScene(const char* action);
    void GoToSettingsScene();
    void leave(const char* action, bool reportsLevel);

    Screen& screen_;
    Setup setup_;
    engine::Sprite* panel_;
    Shortcut profile_;
    Shortcut options_;
};

}  // namespace spades
