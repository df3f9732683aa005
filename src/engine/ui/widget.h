#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A node that can be tapped, anchored at its middle; its colour and opacity reach its children.
///
/// It reacts only while it is shown and enabled, as are the menus and widgets round it, and not where a scroll view
/// clips it. A drag begun on it scrolls the list that it lies in, and is then no tap. A plain widget takes no touch
/// until it is given something to do with it.
class Widget : public Node {
public:
    Widget();

    /// Called when a touch that began on the widget ends on it.
    void onTap(std::function<void()> callback);

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether its touches are kept from the listeners beneath it. On at first.
    void setSwallows(bool swallows);

    /// Whether a touch at that point of the screen would be its business, were nothing above it.
    [[nodiscard]] bool reactsAt(Vec2 screenPoint) const;

protected:
    enum class TouchPhase { began, moved, ended, cancelled };

    /// From now on it claims the touches at which it reacts.
    void takeTouches();
    [[nodiscard]] virtual bool isHit(Vec2 screenPoint) const { return contains(screenPoint); }
    /// Hears how a touch goes that it has claimed or, if it `scrolls`, that a widget inside it has swallowed.
    virtual void follow(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Told at each event of a touch whether lifting the finger would be a tap.
    virtual void showPressed(bool /*pressed*/) {}

    /// Whether it is a list: it clips the widgets inside it, and shares their touches.
    [[nodiscard]] virtual bool scrolls() const { return false; }
    /// Whether the touch under way has gone to scrolling it, and so is no tap.
    [[nodiscard]] virtual bool hasTakenTouch() const { return false; }
    /// Whether the lists round it are left out of its touches.
    [[nodiscard]] virtual bool keepsDrags() const { return false; }

    void leaving() override;

private:
    [[nodiscard]] bool claim(const Touch& touch);
    [[nodiscard]] bool isTouchScrolling() const;
    void handle(TouchPhase phase, const Touch& touch);

    std::function<void()> onTap_;
    std::optional<ListenerId> listener_;
    /// Those that share the touch under way.
    std::vector<Widget*> lists_;
    bool enabled_ = true;
    bool swallows_ = true;
};

}  // namespace engine
