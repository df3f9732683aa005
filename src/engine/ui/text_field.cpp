/*
 * Edits a line held as UTF-32 in `characters_`, where `cursor_` is an index from 0 to its size.
 * Each change ends in `show`, which cuts the text to its maximum, pulls the cursor back into it
 * and renews the UTF-8 text, the label and the size. A tap makes the field the target of `Input`,
 * which then hands it text and keys. To stop, the field asks `Input`, and `editingEnded` clears
 * its state.
 */
#include "engine/ui/text_field.h"

#include <utf8.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kPlaceholderOpacity = 120;
constexpr float kBlinkSeconds = 0.53f;
constexpr float kCursorWidth = 2;
constexpr std::string_view kBlinkTimer = "TextField.blink";

std::u32string printableCharacters(std::string_view utf8) {
    // Broken bytes are replaced first, since the conversion throws on invalid UTF-8.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(utf8)));
    // Tabs and line breaks go too, which keeps the field to one line: "a", tab, "b" becomes "ab".
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7f; });
    return characters;
}

}  // namespace

TextField::TextField(std::string placeholder, TextStyle style)
    : placeholder_(std::move(placeholder)), label_(add(label(placeholder_, std::move(style)))) {
    label_->setAnchor(anchor::kBottomLeft);
    makePart(*label_);
    show();
    onTap([this] { beginEditing(); });
}

void TextField::setText(std::string text) {
    characters_ = printableCharacters(text);
    cursor_ = characters_.size();
    show();
}

void TextField::setMaxLength(int characters) {
    maxLength_ = static_cast<std::size_t>(std::max(characters, 0));
    show();
}

void TextField::show() {
    // Cut before the cursor is limited, so that the cursor never lies past the end. `typeText`
    // also relies on a size within the maximum, as its unsigned subtraction would wrap otherwise.
    if (characters_.size() > maxLength_) characters_.resize(maxLength_);
    cursor_ = std::min(cursor_, characters_.size());
    text_ = utf8::utf32to8(characters_);
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
    Node::setSize(label_->size());
    if (editing_) restartBlink();
}

bool TextField::isHit(Vec2 screenPoint) const {
    const Size area{std::max(size().width, touchSize_.width), std::max(size().height, touchSize_.height)};
    return Rect::around(size().middle(), area).contains(toScreen().inverse().apply(screenPoint));
}

void TextField::beginEditing() {
    Input::instance().beginEditing(*this);
    // Set after the call, so that an `editingEnded` that arrives during it cannot undo this.
    editing_ = true;
    cursor_ = characters_.size();
    restartBlink();
}

// The cursor stays lit while the player types.
void TextField::restartBlink() {
    cursorLit_ = true;
    changed();
    every(kBlinkSeconds, kBlinkTimer, [this](float) {
        cursorLit_ = !cursorLit_;
        changed();
        // A field hidden while it is edited stops at its next blink.
        if (!isShown()) leaving();
    });
}

void TextField::typeText(std::string_view utf8) {
    // Only what still fits is taken: with 8 characters of at most 10, "abc" adds "ab".
    const std::u32string typed = printableCharacters(utf8).substr(0, maxLength_ - characters_.size());
    characters_.insert(cursor_, typed);
    cursor_ += typed.size();
    show();
}

void TextField::editKey(EditKey key) {
    switch (key) {
        case EditKey::backspace:
            if (cursor_ > 0) characters_.erase(--cursor_, 1);
            break;
        // At the end of the text this removes nothing.
        case EditKey::erase: characters_.erase(cursor_, 1); break;
        // Guarded, as an unsigned 0 would wrap and `show` would then put the cursor at the end.
        case EditKey::left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
        // May step past the end, from where `show` brings it back.
        case EditKey::right: ++cursor_; break;
        case EditKey::home: cursor_ = 0; break;
        case EditKey::end: cursor_ = characters_.size(); break;
        case EditKey::enter: return Input::instance().endEditing();
    }
    show();
}

void TextField::editingEnded() {
    // Cleared before the callback runs, so that it may start editing anew.
    editing_ = cursorLit_ = false;
    cancelTimer(kBlinkTimer);
    changed();
    if (onEditingEnded_) onEditingEnded_();
}

void TextField::leaving() {
    Widget::leaving();
    // Checked, so that a field that is not being edited does not end the editing of another.
    if (editing_) Input::instance().endEditing();
}

void TextField::draw(DrawList& list, const Transform& transform, Color tint) {
    if (!cursorLit_) return;
    // An empty field's label holds the placeholder, which must not be measured for the cursor.
    const float x = text_.empty() ? 0 : label_->cursorOffset(static_cast<int>(cursor_));
    const Color ink = label_->color() * tint;
    list.addGradient(transform, Rect::around({x, size().height / 2}, {kCursorWidth, label_->fontSize()}), ink, ink);
}

}  // namespace engine
