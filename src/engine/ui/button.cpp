/*
 * Draws a picture, a title or both, and shrinks and darkens them while pressed. The size comes
 * from the picture if there is one, else from the title, and each change of it centres the title
 * again. `showPressed` sets the depth to 1 at once, `animate` brings it back to 0 after release,
 * and `drawSubtree` turns it into scale and shade.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedShrink = 0.05f;
constexpr float kPressedShade = 0.18f;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

Button::Button() {
    takeTouches();
}

bool Button::setPicture(const PictureName& name) {
    const Picture* const before = picture_.get();
    if (!picture_.load(name)) return false;
    setSize(picture_.size());
    if (picture_.get() != before) changed();
    return true;
}

Label* Button::setTitle(std::unique_ptr<Label> title) {
    if (title_) title_->remove();
    title_ = add(std::move(title));
    if (title_) {
        makePart(*title_);
        // Called by hand so that a new title is centred, and sizes a button without picture,
        // straight away.
        childResized(*title_);
    }
    return title_;
}

void Button::setSize(Size size) {
    Widget::setSize(size);
    if (title_) title_->setPosition(size.middle());
}

void Button::childResized(const Node& child) {
    // With a picture the size stays as it is, and setting it again serves to centre the title.
    if (&child == title_.get()) setSize(picture_.get() ? size() : child.size());
}

// It goes down at once, so that the briefest tap is seen, and comes up gently.
void Button::showPressed(bool pressed) {
    if (pressed && depth_ < 1) {
        depth_ = 1;
        changed();
    }
    // A new press during the release stops the animation, so the depth holds at 1.
    setAnimating(!pressed && depth_ > 0);
}

void Button::animate(float seconds) {
    depth_ = std::max(depth_ - seconds / kReleaseSeconds, 0.0f);
    setAnimating(depth_ > 0);
}

void Button::drawSubtree(DrawList& list, const Transform& transform, Color tint) {
    if (depth_ == 0) return Widget::drawSubtree(list, transform, tint);
    const float shrink = kPressedShrink * depth_;
    const float light = 1 - kPressedShade * depth_;
    // The shift keeps the middle in place: fully pressed, a button 200 wide is scaled by 0.95 and
    // moved by 5, so it spans 5 to 195.
    Widget::drawSubtree(list, transform * Transform::placing(size().middle() * shrink, 0, {1 - shrink, 1 - shrink}),
                        tint * toBytes({light, light, light}));
}

void Button::draw(DrawList& list, const Transform& transform, Color tint) {
    picture_.draw(list, transform, {{}, size()}, tint);
}

std::unique_ptr<Button> button(const PictureName& picture, std::function<void()> onTap) {
    auto made = std::make_unique<Button>();
    if (!made->setPicture(picture)) return nullptr;
    made->onTap(std::move(onTap));
    return made;
}

std::unique_ptr<Button> button(std::unique_ptr<Label> title, std::function<void()> onTap) {
    auto made = std::make_unique<Button>();
    made->setTitle(std::move(title));
    made->onTap(std::move(onTap));
    return made;
}

}  // namespace engine
