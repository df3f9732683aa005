#pragma once

#include "engine/core/geometry.h"
#include "engine/core/single.h"

namespace engine {

/// How points map to the screen's pixels. The design area is scaled evenly until it covers the frame, without borders;
/// what stays on screen is the visible area.
class Viewport : public Single<Viewport> {
public:
    explicit Viewport(Size frameSize) : frameSize_(frameSize), designSize_(frameSize) {}

    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    void setDesignSize(Size points) { designSize_ = points; }
    /// Pixels of a picture to one point.
    void setContentScale(float scale) { contentScale_ = scale; }

    [[nodiscard]] Size frameSize() const { return frameSize_; }
    /// Also called the window's size.
    [[nodiscard]] Size designSize() const { return designSize_; }
    [[nodiscard]] float contentScale() const { return contentScale_; }

    [[nodiscard]] float pixelsPerPoint() const;
    /// Exactly the design area when that has the frame's proportions but for rounding.
    [[nodiscard]] Rect visibleArea() const;
    /// From pixels counted from the frame's top-left corner, as a window reports them.
    [[nodiscard]] Vec2 toPoints(Vec2 pixel) const;

private:
    Size frameSize_;
    Size designSize_;
    float contentScale_ = 1;
};

[[nodiscard]] inline Viewport& viewport() {
    return Viewport::instance();
}

[[nodiscard]] inline Size visibleSize() {
    return viewport().visibleArea().size;
}

}  // namespace engine
