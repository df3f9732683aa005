#pragma once

#include "engine/core/geometry.h"

namespace spades {

/// What tells one grid of tiles from another.
struct GridStyle {
    /// On a phone; tiles grow with a screen whose shorter side is longer.
    engine::Size tile;
    float landscapeScale = 1;
    /// The room above the list.
    float landscapeTopMargin = 0;
    float portraitTopMargin = 0;
    /// In portrait each row adds a tile and this many of the gaps between the columns to the content's length...
    float gapsPerRow = 1;
    /// ...but stands this much closer to the row above.
    float rowSqueeze = 0;
};

// clang-format off
inline constexpr GridStyle kRoomGrid{.tile = {250, 166}, .landscapeScale = 180.0f / 166,
                                     .landscapeTopMargin = 50, .portraitTopMargin = 70, .gapsPerRow = 2};
inline constexpr GridStyle kShopGrid{.tile = {150, 195}, .landscapeScale = 0.85f,
                                     .landscapeTopMargin = 70, .portraitTopMargin = 90, .rowSqueeze = 30};
// clang-format on

/// Where tiles stand on a screen of some size: in two columns that scroll up and down in portrait, and in two rows that
/// scroll sideways, between two arrows, in landscape.
class GridLayout {
public:
    GridLayout(const GridStyle& style, engine::Size screen, int tileCount);

    /// The size at which a new tile is built.
    [[nodiscard]] engine::Size findRoomSize() const;
    /// The size at which every tile is shown.
    [[nodiscard]] engine::Size shownSize() const;
    /// The content's length along the direction of scrolling.
    [[nodiscard]] int findScrollSize() const;
    [[nodiscard]] engine::Size contentSize() const;
    /// The part of the screen that the list takes.
    [[nodiscard]] engine::Rect window() const;
    /// The middle of a tile, in the content.
    [[nodiscard]] engine::Vec2 placeOf(int index) const;

private:
    [[nodiscard]] float gap() const;

    GridStyle style_;
    engine::Size screen_;
    int pairs_;
};

}  // namespace spades
