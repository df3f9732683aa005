#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

/// The keys that edit a text field.
enum class EditKey { backspace, erase, left, right, home, end, enter };

/// Where a host hands in what the player does. Places are points on the screen; see `Viewport::toPoints`.
class Input {
public:
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void backKey();

    /// Scrolls the list under `location`; positive `notches` lead towards its start.
    void wheel(Vec2 location, float notches);

    /// While this is true the host shows its keyboard.
    [[nodiscard]] bool isEditingText() const;
    void typeText(std::string_view utf8);
    void editKey(EditKey key);
    /// Ends the editing of a text field, if any, which reports it.
    void endEditing();
};

}  // namespace engine
