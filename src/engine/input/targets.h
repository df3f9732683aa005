#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

/// The keys that edit a text field.
enum class EditKey { backspace, erase, left, right, home, end, enter };

/// What the keyboard writes to.
class TextTarget {
public:
    virtual ~TextTarget() = default;

    virtual void typeText(std::string_view utf8) = 0;
    virtual void editKey(EditKey key) = 0;
    /// Whether a touch there leaves the editing going.
    [[nodiscard]] virtual bool keepsEditingAt(Vec2 screenPoint) const = 0;
    virtual void editingEnded() = 0;
};

/// A node that the mouse wheel can move.
class WheelTarget {
public:
    virtual ~WheelTarget() = default;

    /// Returns whether it lies under the pointer and has anything to scroll.
    virtual bool turnWheel(Vec2 screenPoint, float notches) = 0;
};

}  // namespace engine
