#pragma once

#include "views/screen.h"

namespace spades {

/// The base of the modal overlays: a transparent layer over the whole screen that takes every touch which its own
/// buttons leave.
///
/// An overlay is a record of options, whose `show` adds the view of the same name to a screen; a second `show` stacks a
/// second view. The view is named after its class, closes by removing itself and follows every change of size.
class VundBaseLayer : public engine::ColorLayer, public FollowsScreenSize {
public:
    void resize() final;

protected:
    VundBaseLayer();

    /// Places the view's content, after `applicationHasNewRotation`.
    virtual void layOut(bool animated) = 0;
    /// A touch that none of the view's buttons took has ended.
    virtual void clicked() {}
    /// Reads the visible size into the view's own, `isLandscape` and `contentRect`.
    void applicationHasNewRotation();
    /// A point of `contentRect`, from fractions of its width and height. As that rectangle is centred, so is the
    /// point at a half.
    [[nodiscard]] engine::Vec2 contentPoint(float x, float y) const;
    /// Makes the back key do `action`, and nothing else on the screen.
    void takeBackKey(std::function<void()> action);
    /// Brings `shade`, a child that darkens the whole view, to the view's size: at once, or over the time that a layout
    /// takes from the size that it has now. So a second turn of the device during the first one's glide carries the
    /// shade on from where it stands, rather than back to where the first turn was taking it.
    void resizeShade(engine::Node& shade, bool animated) const;

    bool isLandscape = false;
    /// The visible area, narrowed to 3:2 on a squatter screen.
    engine::Rect contentRect;

private:
    /// Without `swallowAll`, a touch outside the visible area is left to the screen.
    void addTouchHandler(bool swallowAll);
};

[[nodiscard]] engine::Rect contentRectFor(engine::Size visible);

}  // namespace spades
