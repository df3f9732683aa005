#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Direction { vertical, horizontal };

enum class ScrollEvent {
    /// The finger has begun to move the list.
    began,
    /// The finger has moved it further. Gliding, the mouse wheel and timed scrolling do not report this.
    scrolling,
    /// The list has come to rest, whatever moved it.
    ended,
};

/// A window, anchored at its lower-left corner, on content that the finger moves with inertia. Add what scrolls to
/// `content()`.
class ScrollView : public Widget {
public:
    explicit ScrollView(Direction direction);

    [[nodiscard]] Node& content() const;
    /// The content is never smaller than the view. Setting its size aligns its left and top edges with the view's.
    void setContentSize(Size size);
    void setSize(Size size) override;
    void setDirection(Direction direction);
    /// Whether the content can be pulled past its ends and springs back. Off at first.
    void setBounces(bool bounces);

    /// From 0 at the left or top end to 100 at the other, along its direction; 0 when there is nothing to scroll.
    [[nodiscard]] float percent() const;
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds, bool slowingDown);

    void onScroll(std::function<void(ScrollEvent)> callback);
};

}  // namespace engine
