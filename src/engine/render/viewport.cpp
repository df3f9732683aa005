/*
 * Converts between the frame's pixels and design points, using the larger of the two side ratios
 * as the scale.
 */
#include "engine/render/viewport.h"

#include <algorithm>

namespace engine {

float Viewport::pixelsPerPoint() const {
    return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect Viewport::visibleArea() const {
    constexpr float kRounding = 0.01f;
    const auto side = [](float shown, float design) { return design - shown < kRounding ? design : shown; };
    // A 1920 x 1080 frame over a 1024 x 768 design has 1.875 pixels per point and shows 1024 x 576
    // points, starting at y = 96.
    const Size shown = frameSize_ / pixelsPerPoint();
    const Size size{side(shown.width, designSize_.width), side(shown.height, designSize_.height)};
    return {designSize_.middle() - size.middle(), size};
}

Vec2 Viewport::toPoints(Vec2 pixel) const {
    // Pixels count down from the top but points count up, so y is turned over.
    return visibleArea().origin + Vec2{pixel.x, frameSize_.height - pixel.y} / pixelsPerPoint();
}

}  // namespace engine
