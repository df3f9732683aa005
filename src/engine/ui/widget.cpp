/*
 * Decides which touches a node takes, and whether each ends as a tap or as a scroll. The
 * listener's began goes to `claim`, which gathers the lists round the widget in `lists_`; this and
 * each later event pass through `handle` to the widget's own `follow` and, if the touch is
 * swallowed, to those lists. A touch that the widget or a list has taken for scrolling is no tap.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/ui/menu.h"

namespace engine {

Widget::Widget() {
    setAnchor(anchor::kMiddle);
    setCascades(true);
}

void Widget::onTap(std::function<void()> callback) {
    onTap_ = std::move(callback);
    takeTouches();
}

void Widget::setSwallows(bool swallows) {
    if (swallows == swallows_) return;
    swallows_ = swallows;
    // The listener holds its own copy of the flag, so it has to be registered anew. Without one,
    // the flag waits for `takeTouches`.
    if (listener_) {
        removeListener(*listener_);
        listener_.reset();
        takeTouches();
    }
}

void Widget::takeTouches() {
    if (listener_) return;
    listener_ = onTouch({.began = [this](Touch& touch) { return claim(touch); },
                         .moved = [this](Touch& touch) { handle(TouchPhase::moved, touch); },
                         .ended = [this](Touch& touch) { handle(TouchPhase::ended, touch); },
                         .cancelled = [this](Touch& touch) { handle(TouchPhase::cancelled, touch); },
                         .swallows = swallows_});
}

bool Widget::reactsAt(Vec2 screenPoint) const {
    if (!enabled_ || !isShown() || !isHit(screenPoint)) return false;
    // One disabled menu or widget anywhere above is enough to refuse, as is a list whose area does
    // not hold the point, since the widget is clipped there.
    for (const Node* above = parent(); above; above = above->parent()) {
        if (const auto* group = dynamic_cast<const Menu*>(above); group && !group->isEnabled()) return false;
        if (const auto* widget = dynamic_cast<const Widget*>(above)) {
            if (!widget->enabled_ || (widget->scrolls() && !widget->contains(screenPoint))) return false;
        }
    }
    return true;
}

bool Widget::claim(const Touch& touch) {
    if (!reactsAt(touch.location)) return false;
    // Filled before `handle`, which passes the began on to them, innermost first. A widget that
    // keeps its drags leaves this empty.
    lists_.clear();
    for (Node* above = parent(); above && !keepsDrags(); above = above->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(above); widget && widget->scrolls()) lists_.push_back(widget);
    }
    handle(TouchPhase::began, touch);
    return true;
}

bool Widget::isTouchScrolling() const {
    return hasTakenTouch() ||
           std::any_of(lists_.begin(), lists_.end(), [](const Widget* list) { return list->hasTakenTouch(); });
}

void Widget::handle(TouchPhase phase, const Touch& touch) {
    // Read before `follow`, because a scroll view forgets that it took the touch as soon as the
    // touch ends. The lift after a drag would otherwise count as a tap.
    const bool wasScrolling = isTouchScrolling();
    follow(phase, touch);
    // A touch that is not swallowed reaches the lists by itself.
    if (swallows_) {
        for (Widget* list : lists_) list->follow(phase, touch);
    }

    const bool onTarget = !wasScrolling && !isTouchScrolling() && reactsAt(touch.location);
    const bool lifted = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
    // Emptied before the callback, so that a widget which leaves from within it cancels nothing in
    // the lists.
    if (lifted) lists_.clear();
    showPressed(onTarget && !lifted);
    if (phase == TouchPhase::ended && onTarget && isRunning() && onTap_) {
        // A copy, since it may set another.
        const auto tapped = onTap_;
        tapped();
    }
}

// Between touches `lists_` is empty and nothing is sent. Without swallowing, the lists hear the
// end through their own listeners.
void Widget::leaving() {
    // The lists would otherwise wait for ever for the end of a drag that began here.
    if (!swallows_) return;
    for (Widget* list : lists_) list->follow(TouchPhase::cancelled, {});
}

}  // namespace engine
