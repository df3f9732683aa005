#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

namespace engine {

/// One line that the player edits after a tap on it, with a cursor. It is as large as its text, or its placeholder
/// while that is empty. Enter, the back key, a touch elsewhere, leaving the screen and going to the background end the
/// editing.
class TextField : public Widget {
public:
    TextField(std::string placeholder, TextStyle style);

    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    /// In characters, not bytes.
    void setMaxLength(int characters);
    /// Makes the area that takes a tap at least this large, round the field's middle.
    void setTouchSize(Size size);

    [[nodiscard]] bool isEditing() const;
    void onEditingEnded(std::function<void()> callback);
};

}  // namespace engine
