/*
 * Works out where the tiles of a two-lane grid stand, from the style, the screen and the number of
 * tiles alone. The tile size comes first; the gaps are what the window has left over beside two
 * tiles, and the content's length and each tile's place are built from both. Nothing is cached, so
 * a new screen size calls for a new object.
 */
#include "views/grid_layout.h"

#include <algorithm>

namespace spades {

using namespace engine;

namespace {

constexpr float kWidestPhone = 600;
constexpr float kBottomMargin = 110;
/// An arrow, with a gap on either side.
constexpr float kArrowLane = 60;

}  // namespace

// Rounds up, so that an odd last tile has a pair of its own: 5 tiles make 3 pairs.
GridLayout::GridLayout(const GridStyle& style, Size screen, int tileCount)
    : style_(style), screen_(screen), pairs_((tileCount + 1) / 2) {}

Size GridLayout::findRoomSize() const {
    // A screen of 800 by 1000 gives (800 - 600) / 2 = 100, so a tile of 250 by 166 becomes 350
    // wide and 350 * 166 / 250 = 232.4 high. At 600 or less the tile keeps its own size.
    const float growth = std::max(0.0f, std::min(screen_.width, screen_.height) - kWidestPhone) / 2;
    const float width = style_.tile.width + growth;
    return {width, width * style_.tile.height / style_.tile.width};
}

Size GridLayout::shownSize() const {
    return findRoomSize() * (screen_.isLandscape() ? style_.landscapeScale : 1);
}

Rect GridLayout::window() const {
    const bool landscape = screen_.isLandscape();
    const float side = landscape ? kArrowLane : 0;
    const float top = landscape ? style_.landscapeTopMargin : style_.portraitTopMargin;
    return {{side, kBottomMargin}, {screen_.width - 2 * side, screen_.height - top - kBottomMargin}};
}

// The two tiles of a pair leave three equal gaps across the list.
float GridLayout::gap() const {
    const Size spare{window().size.width - 2 * shownSize().width, window().size.height - 2 * shownSize().height};
    return (screen_.isLandscape() ? spare.height : spare.width) / 3;
}

int GridLayout::findScrollSize() const {
    const Size tile = shownSize();
    const float perPair = screen_.isLandscape() ? tile.width + 2 * gap() : tile.height + style_.gapsPerRow * gap();
    return static_cast<int>(perPair * static_cast<float>(pairs_));
}

Size GridLayout::contentSize() const {
    return screen_.isLandscape() ? Size{findScrollSize(), screen_.height} : Size{screen_.width, findScrollSize()};
}

// Even indices take the left column or the upper row; index 3 is the second tile of pair 1. Since
// y grows upwards, portrait rows are counted down from the top of the content.
Vec2 GridLayout::placeOf(int index) const {
    const auto [width, height] = shownSize();
    const float g = gap();
    const int pairIndex = index / 2;
    const auto pair = static_cast<float>(pairIndex);
    const auto second = static_cast<float>(index % 2);

    if (screen_.isLandscape()) {
        return {width / 2 + pair * (width + 2 * g), screen_.height - g - height / 2 - second * (height + g)};
    }
    const float top = contentSize().height - 10;
    const float rowPitch = height + style_.gapsPerRow * g - style_.rowSqueeze;
    return {g + width / 2 + second * (width + g), top - height / 2 - pair * rowPitch};
}

}  // namespace spades
