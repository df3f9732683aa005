/*
 * Keeps a scrolling list of tiles fitted to the screen in both orientations. `setTiles()` and
 * `layOut()` each work out a new `GridLayout` and run the same three steps on it: fit the list,
 * scale the tiles, place them. The first puts the tiles straight in their places, the second lets
 * them glide. Only `layOut()` places the arrows, so it is also needed after construction.
 */
#include "views/tile_grid.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/screen.h"

namespace spades {

using namespace engine;

namespace {

constexpr Size kArrowSize{40, 196.8f};
// Shared by `bounce()` and `reSizeRooms()`, so that a new layout can find and stop a running
// bounce.
constexpr int kBounceTag = 1000;

}  // namespace

TileGrid::TileGrid(Node& screen, const GridStyle& style, std::function<void(int)> onTap)
    : style_(style),
      onTap_(std::move(onTap)),
      scrollView_(screen.add(std::make_unique<ScrollView>(Direction::vertical), {.name = "scrollView"})),
      rightArrow_(screen.add(sprite(frame("arrow_right.png")), {.name = "rightArrow", .scaledTo = kArrowSize})),
      leftArrow_(screen.add(sprite(frame("arrow_left.png")), {.name = "leftArrow", .scaledTo = kArrowSize})) {
    scrollView_->setBounces(true);
    // This callback and those of the tiles hold the grid's address, so the grid must stay where it
    // is for as long as they can be called.
    scrollView_->onScroll([this](ScrollEvent event) { scrollEvent(event); });
}

void TileGrid::setTiles(int count, const Fill& fill) {
    const GridLayout layout(style_, visibleSize(), count);
    Node& content = scrollView_->content();
    // The children and `rooms_` must be cleared together, as `rooms_` holds plain pointers to
    // them.
    content.removeAllChildren();
    rooms_.clear();
    for (int i = 0; i < count; ++i) {
        // The tile keeps this size, in which `fill` arranges its parts, and is fitted to the
        // screen by scale alone. Its tag is its index, from which `placeTheRooms()` finds its
        // place, so `fill` must not change it.
        Widget* tile = content.add(std::make_unique<Widget>(),
                                   {.name = "tile" + std::to_string(i), .size = layout.findRoomSize(), .tag = i});
        tile->onTap([this, i] { onTap_(i); });
        fill(*tile, i);
        rooms_.push_back(tile);
    }
    fitList(layout);
    reSizeRooms(layout);
    placeTheRooms(layout, false);
}

void TileGrid::layOut() {
    const Size visible = visibleSize();
    const GridLayout layout(style_, visible, static_cast<int>(rooms_.size()));
    fitList(layout);
    reSizeRooms(layout);
    placeTheRooms(layout, true);

    const float y = layout.window().middle().y;
    if (leftArrow_) leftArrow_->place({.at = {30, y}, .visible = visible.isLandscape()});
    if (rightArrow_) rightArrow_->place({.at = {visible.width - 30, y}, .visible = visible.isLandscape()});
    // Comes after `fitList()`, because it compares the new content with the new size of the view.
    dimArrows();
}

void TileGrid::fitList(const GridLayout& layout) {
    scrollView_->setDirection(visibleSize().isLandscape() ? Direction::horizontal : Direction::vertical);
    scrollView_->place({.at = layout.window().origin, .size = layout.window().size});
    scrollView_->setContentSize(layout.contentSize());
}

void TileGrid::reSizeRooms(const GridLayout& layout) {
    for (Node* tile : rooms_) {
        // A bounce would end at the scale of the last layout.
        tile->stopAction(kBounceTag);
        tile->scaleToWidth(layout.shownSize().width);
    }
}

void TileGrid::placeTheRooms(const GridLayout& layout, bool animated) {
    for (Node* tile : rooms_) {
        const Vec2 place = layout.placeOf(tile->tag());
        animated ? glide(tile, place) : tile->setPosition(place);
    }
}

bool TileGrid::tapArrow(const Touch& touch) {
    const bool forward = hits(rightArrow_, touch);
    if (!forward && !hits(leftArrow_, touch)) return false;

    playClick();
    if (visibleSize().isLandscape()) {
        // A step is 25 points of the whole way, held within the ends: forward from 90 gives 115,
        // which becomes 100.
        const float target = scrollView_->percent() + (forward ? 25.0f : -25.0f);
        scrollView_->scrollToPercent(std::clamp(target, 0.0f, 100.0f), 0.5f, true);
    }
    return true;
}

void TileGrid::scrollEvent(ScrollEvent event) {
    // The arrows change when the list comes to rest, not on the way.
    if (event == ScrollEvent::ended) dimArrows();
}

void TileGrid::dimArrows() {
    // When all tiles fit in the width, both arrows stay at full strength. Otherwise the one
    // pointing past the reached end is dimmed, so at the start that is the left one.
    const bool scrolls = scrollView_->content().size().width > scrollView_->size().width;
    const float percent = scrollView_->percent();
    if (leftArrow_) leftArrow_->setOpacity(scrolls && percent <= 0 ? 75 : 255);
    if (rightArrow_) rightArrow_->setOpacity(scrolls && percent >= 100 ? 75 : 255);
}

// The factors multiply `scale`, and the last step returns to exactly that, so a bounce leaves no
// drift behind. One round takes 0.6 seconds.
void bounce(Node* node, Vec2 scale, int times, float delay) {
    const auto stretch = [scale](float seconds, float x, float y) {
        return act::scaleTo(seconds, {scale.x * x, scale.y * y});
    };
    Action once = act::sequence(stretch(0.1f, 1.25f, 1.25f), stretch(0.2f, 0.92f, 0.72f), stretch(0.1f, 1.02f, 1.17f),
                                stretch(0.2f, 1, 1));
    // The delay stands outside the repetition and is waited for once: two rounds after a delay of
    // 0.5 end at 1.7 seconds.
    nodeutils::run_action(node, act::sequence(act::delay(delay), act::repeat(std::move(once), times)), kBounceTag);
}

}  // namespace spades
