#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace engine {

/// The finger, in points on the screen. There is one at a time.
struct Touch {
    Vec2 location;
    /// Where it was at the event before this one.
    Vec2 previous;
    Vec2 start;
    /// A listener sets this to keep the event from all listeners after it, whether or not it claims the touch.
    bool stopped = false;

    [[nodiscard]] Vec2 delta() const { return location - previous; }
};

/// Any of the four may be left empty. Only a listener that claimed a touch hears how it goes on.
struct TouchListener {
    /// Returns whether it claims the touch. Left empty, it claims every touch.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    /// Whether a touch that it claims is kept from the listeners after it.
    bool swallows = true;
};

/// Told of the back key's release. Returns true to keep it from the listeners after it.
using BackKeyListener = std::function<bool()>;

}  // namespace engine
