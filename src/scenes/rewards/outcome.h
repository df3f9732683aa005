#pragma once

namespace spades {

/// All that tells the screen of a won match from that of a lost one, the rules of "after_match.h" aside.
struct Outcome {
    struct Animation {
        const char* name;
        const char* skeleton;
        const char* atlas;
        float portraitScale;
        /// As fractions of the screen's height.
        float portraitY;
        float landscapeY;
    };

    bool won;
    const char* nodeName;
    const char* screenName;
    /// Of the analytics events.
    const char* category;
    const char* sheet;
    const char* panel;
    Animation animation;
};

inline constexpr Outcome kWon{
    .won = true,
    .nodeName = "WinScene",
    .screenName = "Win Screen",
    .category = "WINSCENE_EVENT",
    .sheet = "win.plist",
    .panel = "win_panel.png",
    .animation = {"winAnimation", "you_win.json", "youwin_spades.atlas", 0.375f, 0.64f, 0.6f},
};

inline constexpr Outcome kLost{
    .won = false,
    .nodeName = "LoseScene",
    .screenName = "Lose Screen",
    .category = "LOSESCENE_EVENT",
    .sheet = "lose.plist",
    .panel = "lose_panel.png",
    .animation = {"loseAnimation", "you_lose.json", "youlose_spades.atlas", 0.3f, 0.49f, 0.4f},
};

}  // namespace spades
