#pragma once

#include "engine/input/targets.h"
#include "engine/ui/scroll_motion.h"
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
class ScrollView : public Widget, public WheelTarget {
public:
    explicit ScrollView(Direction direction);

    [[nodiscard]] Node& content() const { return *content_; }
    /// The content is never smaller than the view. Setting its size aligns its left and top edges with the view's.
    void setContentSize(Size size);
    void setSize(Size size) override;
    void setDirection(Direction direction);
    /// Whether the content can be pulled past its ends and springs back. Off at first.
    void setBounces(bool bounces) { motion_.bounces = bounces; }

    /// From 0 at the left or top end to 100 at the other, along its direction; 0 when there is nothing to scroll.
    [[nodiscard]] float percent() const;
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds, bool slowingDown);

    void onScroll(std::function<void(ScrollEvent)> callback) { onScroll_ = std::move(callback); }

    bool turnWheel(Vec2 screenPoint, float notches) override;

protected:
    void follow(TouchPhase phase, const Touch& touch) override;
    [[nodiscard]] bool scrolls() const override { return true; }
    [[nodiscard]] bool hasTakenTouch() const override { return tookTouch_; }
    void drawSubtree(DrawList& list, const Transform& transform, Color tint) override;

private:
    enum class Finger { up, resting, dragging };

    void fitContent(float offset);
    void setOffset(float offset);
    void drag(const Touch& touch);
    void moveUntilAtRest();
    void report(ScrollEvent event) const;

    Direction direction_;
    Node* content_;
    Size wantedSize_;
    float offset_ = 0;
    ScrollMotion motion_;
    std::function<void(ScrollEvent)> onScroll_;

    Finger finger_ = Finger::up;
    bool tookTouch_ = false;
    bool reportedBegan_ = false;
    /// It has moved since it last reported its end.
    bool unsettled_ = false;
};

}  // namespace engine
