/*
 * Scrolls a content node behind a clipped window by a single number, `offset_`, which `setOffset`
 * turns into the node's position. While a finger is down, `follow` and `drag` ask `motion_` for
 * each new offset. Once it is up, a timer armed by `moveUntilAtRest` does so until the list rests,
 * then reports the end. The two never run together: a touch cancels the timer, and it is not armed
 * again before the finger lifts.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kSlop = 8;
/// A touch on a list that glides faster than this only stops it.
constexpr float kCatchSpeed = 200;
constexpr float kStretchShare = 0.5f;
// In points: two notches move the list by 180.
constexpr float kWheelNotch = 90;
constexpr float kWheelSeconds = 0.15f;
constexpr std::string_view kMotionTimer = "ScrollView.motion";

}  // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction), content_(add(node())) {
    setAnchor(anchor::kBottomLeft);
    content_->setCascades(true);
    takeTouches();
}

// The size is kept as it was asked for, not as `fitContent` enlarges it, so that a later change of
// the view starts from the true wish.
void ScrollView::setContentSize(Size size) {
    wantedSize_ = size;
    motion_.stop();
    fitContent(0);
}

void ScrollView::setSize(Size size) {
    Widget::setSize(size);
    fitContent(offset_);
}

void ScrollView::setDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    setContentSize(wantedSize_);
}

// With 1000 points of content in a view 400 high, the range is 600 and the stretch at most 200.
// Content of 250 is enlarged to 400, which leaves a range of 0.
void ScrollView::fitContent(float offset) {
    const Size view = size();
    const Size whole{std::max(wantedSize_.width, view.width), std::max(wantedSize_.height, view.height)};
    content_->setSize(whole);
    const bool vertical = direction_ == Direction::vertical;
    motion_.range = vertical ? whole.height - view.height : whole.width - view.width;
    motion_.maxStretch = std::max(kStretchShare * (vertical ? view.height : view.width), 1.0f);
    setOffset(motion_.clamp(offset));
}

// The vertical axis points up, so aligned tops mean a negative start: content of 1000 in a view of
// 400 lies at -600 for offset 0 and at 0 for offset 600. A horizontal list moves left as its
// offset grows.
void ScrollView::setOffset(float offset) {
    offset_ = offset;
    const Vec2 start{0, size().height - content_->size().height};
    content_->setPosition(start + (direction_ == Direction::vertical ? Vec2{0, offset} : Vec2{-offset, 0}));
}

float ScrollView::percent() const {
    return motion_.range > 0 ? motion_.clamp(offset_) / motion_.range * 100 : 0;
}

void ScrollView::jumpToPercent(float percent) {
    const float offset = motion_.clamp(percent / 100 * motion_.range);
    motion_.stop();
    // A list that already rests there reports no end.
    if (offset == offset_) return;
    setOffset(offset);
    moveUntilAtRest();
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowingDown) {
    motion_.travel(offset_, percent / 100 * motion_.range, seconds, slowingDown);
    moveUntilAtRest();
}

bool ScrollView::turnWheel(Vec2 screenPoint, float notches) {
    if (motion_.range <= 0 || !reactsAt(screenPoint)) return false;
    if (finger_ == Finger::up) {
        // Notches add to the destination, not to the present offset, so quick turns are not lost:
        // on the way from 100 to 190, one more notch of -1 leads to 280.
        motion_.travel(offset_, motion_.destination().value_or(offset_) - notches * kWheelNotch, kWheelSeconds, true);
        moveUntilAtRest();
    }
    // A wheel turned while a finger holds the list is used up without effect.
    return true;
}

// The end is reported from a later frame even when the list already rests, so that all who share the touch have seen
// it end as a drag first.
void ScrollView::moveUntilAtRest() {
    // Set even when no timer is armed below, since `follow` reads it when the finger lifts.
    unsettled_ = true;
    // Arming the timer again would lose the time since the last frame: all of it, under a wheel that keeps turning.
    if (finger_ != Finger::up || hasTimer(kMotionTimer)) return;
    every(0, kMotionTimer, [this](float seconds) {
        setOffset(motion_.advance(offset_, seconds));
        if (!motion_.isAtRest(offset_)) return;
        // Cancelled before the report, so that a callback which scrolls again can arm a new timer.
        cancelTimer(kMotionTimer);
        unsettled_ = false;
        report(ScrollEvent::ended);
    });
}

void ScrollView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) {
        finger_ = Finger::resting;
        // Read before `grab` ends the glide. A list caught at speed within its range takes the
        // touch at once, so that lifting the finger is no tap.
        tookTouch_ = std::abs(motion_.velocity()) > kCatchSpeed && offset_ == motion_.clamp(offset_);
        reportedBegan_ = false;
        cancelTimer(kMotionTimer);
        motion_.grab(scheduler().now());
    } else if (phase == TouchPhase::moved) {
        drag(touch);
    } else if (finger_ != Finger::up) {
        // A cancelled drag is not released, so it does not pass its speed on.
        if (phase == TouchPhase::ended && finger_ == Finger::dragging) motion_.release(scheduler().now());
        finger_ = Finger::up;
        tookTouch_ = false;
        // Needed without a drag too: a touch that merely stopped a glide has cancelled the timer
        // that would have reported the end.
        if (unsettled_) moveUntilAtRest();
    }
}

void ScrollView::drag(const Touch& touch) {
    if (finger_ == Finger::up || (motion_.range <= 0 && !motion_.bounces)) return;
    // Measured in the view's own axes, so that a scaled or turned view still follows the finger.
    const Transform toView = toScreen().inverse();
    const auto wayFrom = [&](Vec2 from) {
        const Vec2 way = toView.apply(touch.location) - toView.apply(from);
        return direction_ == Direction::vertical ? way.y : -way.x;
    };

    float distance = wayFrom(touch.previous);
    if (finger_ == Finger::resting) {
        const float way = wayFrom(touch.start);
        if (std::abs(way) <= kSlop) return;
        // The slop is taken off, so that the list does not jump as the drag starts: a way of 11
        // pulls it by 3.
        distance = way - std::copysign(kSlop, way);
        finger_ = Finger::dragging;
        tookTouch_ = true;
    }
    if (distance == 0) return;

    const float before = offset_;
    setOffset(motion_.pull(offset_, distance, scheduler().now()));
    // A pull that moves nothing, as at an end without bounces, reports nothing.
    if (offset_ == before) return;
    unsettled_ = true;
    if (!std::exchange(reportedBegan_, true)) report(ScrollEvent::began);
    report(ScrollEvent::scrolling);
}

void ScrollView::report(ScrollEvent event) const {
    if (onScroll_ && isRunning()) onScroll_(event);
}

void ScrollView::drawSubtree(DrawList& list, const Transform& transform, Color tint) {
    list.pushClip(transform, {{}, size()});
    Widget::drawSubtree(list, transform, tint);
    list.popClip();
}

}  // namespace engine
