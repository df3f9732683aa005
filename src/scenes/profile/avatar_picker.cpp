/*
 * Runs a strip of pictures that is dragged sideways and settles on one of them. A touch that
 * begins inside fades the frame, each move passes its distance to dragging, and the end calls
 * snap, which glides the nearest item to the middle and tells the delegate. Each change of place
 * goes with a call to styleAt, which derives scale, opacity and visibility from the distance to
 * the middle.
 */
#include "scenes/profile/avatar_picker.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/clip.h"
#include "engine/scene/sprite.h"
#include "views/avatar_pictures.h"
#include "views/player_info_layer.h"

namespace spades {

using namespace engine;

VundPickerViewProfile::VundPickerViewProfile(Size size) : centreX(size.width / 2) {
    setSize(size);
}

void VundPickerViewProfile::initOptions(std::vector<std::unique_ptr<Node>> newItems, int selected, bool framed) {
    const float height = size().height;
    Node* window = add(std::make_unique<Clip>(size()));
    // Both values come from the first item and serve for all of them. They have to be read before
    // the loop, which moves the items out of newItems and already styles them.
    baseScale = newItems.front()->scale().y;
    itemWidth = newItems.front()->bounds().size.width;

    for (auto& item : newItems) {
        // items.size() is the index of the item about to be added. With centreX 200, width 80 and
        // item 2 selected, item 0 stands at 40 and item 2 at 200.
        const Vec2 place{centreX + (static_cast<int>(items.size()) - selected) * itemWidth,
                         height / 2 + PlayerInfoLayer::getProfileImageBottomOffset(height)};
        items.push_back(window->add(std::move(item), {.at = place, .z = 1}));
        styleAt(*items.back(), place.x);
    }
    if (framed) {
        frameOverlay =
            window->add(sprite(playerFramePicture()), {.at = size().middle(), .size = {height, height}, .z = 2});
    }

    onTouch({.began =
                 [this](const Touch& touch) {
                     if (!contains(touch.location)) return false;
                     setFrameOpacity(60);
                     return true;
                 },
             .moved = [this](const Touch& touch) { dragging(touch.delta().x); },
             .ended = [this](const Touch&) { snap(); }});
}

void VundPickerViewProfile::dragging(float distance, float duration) {
    // Limits the distance so that neither end passes the middle. With the middle at 200, the first
    // item at 40 and the last at 280, it is kept between -80 and 160.
    distance =
        std::min(std::max(distance, centreX - items.back()->position().x), centreX - items.front()->position().x);
    for (Node* item : items) {
        const Vec2 target = item->position() + Vec2{distance, 0};
        duration > 0 ? item->run(act::moveTo(duration, target)) : item->setPosition(target);
        // Styled for where the item will end, so during a glide the new look is there before the
        // item arrives.
        styleAt(*item, target.x);
    }
}

void VundPickerViewProfile::styleAt(Node& item, float x) const {
    const float distance = std::abs(centreX - x);
    // 1 in the middle and falling with distance: an item centreX away gets 0.5, hence half its
    // scale and an opacity of 127.
    const float factor = centreX / (centreX + distance);
    item.setScale(baseScale * factor);
    item.setOpacity(static_cast<int>(255 * factor));
    // The margin covers an item that is still gliding out of sight.
    item.setVisible(distance < centreX + itemWidth);
}

void VundPickerViewProfile::setFrameOpacity(int opacity) {
    if (frameOverlay) frameOverlay->setOpacity(opacity);
}

void VundPickerViewProfile::snap() {
    setFrameOpacity(255);
    const auto offset = [this](const Node* item) { return centreX - item->position().x; };
    const auto nearest = std::min_element(items.begin(), items.end(), [&](const Node* a, const Node* b) {
        return std::abs(offset(a)) < std::abs(offset(b));
    });
    // Between two items equally near, min_element takes the earlier one.
    selectedIndex = static_cast<int>(nearest - items.begin());
    dragging(offset(*nearest), 0.2f);
    if (delegate) delegate->pickerViewProfileIndexChanged(tag(), selectedIndex);
}

}  // namespace spades
