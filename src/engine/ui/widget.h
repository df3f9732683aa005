#pragma once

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

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
    /// Whether its touches are kept from the listeners beneath it. On at first.
    void setSwallows(bool swallows);

    /// Whether a touch at that point of the screen would be its business, were nothing above it.
    [[nodiscard]] bool reactsAt(Vec2 screenPoint) const;
};

}  // namespace engine
