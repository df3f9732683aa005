#pragma once

#include "engine/scene/sprite.h"
#include "engine/ui/scroll_view.h"
#include "views/grid_layout.h"

namespace spades {

/// A scrolling list of tiles, with an arrow on either side in landscape. Its nodes belong to the screen. A tile is an
/// empty widget for the owner to fill, named "tile" and its index.
class TileGrid {
public:
    using Fill = std::function<void(engine::Node& tile, int index)>;

    TileGrid(engine::Node& screen, const GridStyle& style, std::function<void(int index)> onTap);
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    /// Replaces all tiles, and shows the start of the list.
    void setTiles(int count, const Fill& fill);
    [[nodiscard]] engine::Node& tile(int index) const { return *rooms_.at(static_cast<std::size_t>(index)); }

    /// Glides the tiles to their places for the present visible size, and shows the start of the list.
    void layOut();
    /// For the end of a touch on the screen: scrolls by a quarter, and returns true, when it lies on an arrow.
    bool tapArrow(const engine::Touch& touch);

private:
    void fitList(const GridLayout& layout);
    void reSizeRooms(const GridLayout& layout);
    void placeTheRooms(const GridLayout& layout, bool animated);
    void scrollEvent(engine::ScrollEvent event);
    void dimArrows();

    GridStyle style_;
    std::function<void(int)> onTap_;
    engine::ScrollView* scrollView_;
    engine::Sprite* rightArrow_;
    engine::Sprite* leftArrow_;
    std::vector<engine::Node*> rooms_;
};

/// Squashes and stretches a tile or a part of one, which then rests at `scale`. A null node is passed over.
void bounce(engine::Node* node, engine::Vec2 scale, int times = 1, float delay = 0);

}  // namespace spades
