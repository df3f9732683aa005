#pragma once

#include "engine/input/targets.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine {

/// One line that the player edits after a tap on it, with a cursor. It is as large as its text, or its placeholder
/// while that is empty. Enter, the back key, a touch elsewhere, leaving the screen and going to the background end the
/// editing.
class TextField : public Widget, private TextTarget {
public:
    TextField(std::string placeholder, TextStyle style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    /// In characters, not bytes.
    void setMaxLength(int characters);
    /// Makes the area that takes a tap at least this large, round the field's middle.
    void setTouchSize(Size size) { touchSize_ = size; }

    void onEditingEnded(std::function<void()> callback) { onEditingEnded_ = std::move(callback); }

protected:
    [[nodiscard]] bool isHit(Vec2 screenPoint) const override;
    void leaving() override;
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    void typeText(std::string_view utf8) override;
    void editKey(EditKey key) override;
    [[nodiscard]] bool keepsEditingAt(Vec2 screenPoint) const override { return reactsAt(screenPoint); }
    void editingEnded() override;

    void beginEditing();
    void restartBlink();
    /// Brings the text, the label and the size in line with `characters_`.
    void show();

    std::string placeholder_;
    Label* label_;
    std::u32string characters_;
    std::string text_;
    std::size_t cursor_ = 0;
    std::size_t maxLength_ = std::u32string::npos;
    Size touchSize_;
    std::function<void()> onEditingEnded_;
    bool editing_ = false;
    bool cursorLit_ = false;
};

}  // namespace engine
