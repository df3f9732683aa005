#pragma once

#include "views/screen.h"

namespace spades {

/// The cross in a screen's top right corner, "btnClose". The screen tests its own touches against it.
class CloseButton {
public:
    struct Style {
        /// From the corner to the button's middle.
        engine::Vec2 inset;
        float side;
    };
    static constexpr Style kLarge{{43.2f, 48}, 70};
    static constexpr Style kSmall{{37.5f, 37.5f}, 65};

    CloseButton(engine::Node& screen, const Style& style);

    void layOut();
    [[nodiscard]] bool isHit(const engine::Touch& touch) const { return hits(sprite_, touch); }

private:
    [[nodiscard]] engine::Vec2 place() const;

    Style style_;
    engine::Sprite* sprite_;
};

/// Clicks, gives up the screen's sprite sheet if it has one, and opens the main menu without the sister game's offer.
void leaveForMainMenu(const Screen& screen, const char* sheet = nullptr);

}  // namespace spades
