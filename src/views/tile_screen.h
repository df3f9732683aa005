#pragma once

#include "views/bottom_bar.h"
#include "views/close_button.h"
#include "views/coins_short_box.h"
#include "views/rewarded_video.h"
#include "views/tile_grid.h"

namespace spades {

/// What the room list and the shop have in common: a grid of tiles that cost coins, above the bottom bar; a close
/// button and the back key, which lead to the main menu; and the box for when the coins do not reach. While that box is
/// open the list can be scrolled, and nothing else on the screen answers.
class TileScreen : public Screen {
public:
    struct Style {
        const char* name = "";
        const char* sheet = "";
        ReturnScreen returnTo = kReturnToMainMenu;

        const char* background = "";
        bool stretchesBackground = false;
        float barHeight = 130;
        GridStyle grid;
        CoinsShortBox::Style box;

        // For the analytics
        const char* reportedName = "";
        const char* category = "";
        const char* backgroundCategory = "";
        const char* revenuePaid = "";
        /// Whether events that have no value of their own carry the player's level in place of 0.
        bool reportsLevel = false;
    };

protected:
    /// `style` must outlive the screen. `onVideoLoaded` is called just before a video that had to be waited for.
    TileScreen(Navigator& navigator, const Style& style, std::function<void()> onVideoLoaded = {});

    virtual void tileTapped(int index) = 0;
    /// The end of a touch that lies on nothing of this class's.
    virtual void touchEnded(const engine::Touch& /*touch*/) {}
    /// The box's green button.
    virtual void MsgWatch_click() = 0;

    /// Places what this class has made. A screen adds its own nodes to it, and calls it once it has its tiles.
    virtual void drawLayout();

    /// Opens the box for that tile, and reports it with `eventValue`.
    void showMessage(int index, int eventValue);
    /// Whether there may be a video after all, now that the player has asked for one. Reports it when there is none.
    [[nodiscard]] bool checkForVideo() const;
    /// With the player's level as its value.
    void report(std::string action, std::string label) const;

    [[nodiscard]] TileGrid& grid() { return grid_; }
    [[nodiscard]] RewardedVideo& video() { return video_; }

private:
    void applicationHasNewRotation() final { drawLayout(); }
    [[nodiscard]] int plainEventValue() const;
    void onTouchEnded(const engine::Touch& touch);
    void boxAnswered(CoinsShortBox::Answer answer);
    void GoToMainMenuScene();

    const Style& style_;
    engine::Sprite* background_;
    /// Made first, so that its tiles pass under the edge of the bar.
    TileGrid grid_;
    BottomBar bottomBar_;
    CloseButton closeButton_;
    RewardedVideo video_;
    engine::Handle<engine::Node> messageLayer_;
};

}  // namespace spades
