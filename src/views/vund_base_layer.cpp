/*
 * Keeps a modal layer as large as the visible area and passes leftover touches and the back key to
 * the view. Construction and resize both take the measurements first, but only resize then calls
 * layOut, because the derived part does not exist yet while this constructor runs.
 */
#include "views/vund_base_layer.h"

#include "engine/actions/actions.h"
#include "services/nodeutils.h"

namespace spades {

using namespace engine;

// Trims one side to reach 3:2 and centres what is left: 1200 by 900 is 1.33, so it becomes 1200 by
// 800 starting at y 50. In portrait, 900 by 1200 becomes 800 by 1200 starting at x 50.
Rect contentRectFor(Size visible) {
    constexpr float kAspect = 1.5f;
    const auto [w, h] = visible;
    if (visible.isLandscape() && w / h < kAspect) return {{0, (h - w / kAspect) / 2}, {w, w / kAspect}};
    if (!visible.isLandscape() && h / w < kAspect) return {{(w - h / kAspect) / 2, 0}, {h / kAspect, h}};
    return {{}, visible};
}

VundBaseLayer::VundBaseLayer() {
    applicationHasNewRotation();
    addTouchHandler(true);
}

void VundBaseLayer::addTouchHandler(bool swallowAll) {
    onTouch(
        {.began = [swallowAll](
                      const Touch& touch) { return swallowAll || viewport().visibleArea().contains(touch.location); },
         .ended = [this](const Touch&) { clicked(); }});
}

void VundBaseLayer::applicationHasNewRotation() {
    const Size visible = visibleSize();
    setSize(visible);
    isLandscape = visible.isLandscape();
    contentRect = contentRectFor(visible);
}

Vec2 VundBaseLayer::contentPoint(float x, float y) const {
    return contentRect.origin + Vec2{x * contentRect.size.width, y * contentRect.size.height};
}

void VundBaseLayer::resize() {
    applicationHasNewRotation();
    layOut(true);
}

void VundBaseLayer::takeBackKey(std::function<void()> action) {
    onBackKey([action = std::move(action)] {
        action();
        return true;
    });
}

void VundBaseLayer::resizeShade(Node& shade, bool animated) const {
    if (!animated) {
        shade.setSize(size());
        return;
    }
    nodeutils::run_action(&shade,
                          act::spawn(act::moveTo(kLayoutSeconds, {0, 0}), act::resizeTo(kLayoutSeconds, size())));
}

}  // namespace spades
