// Where a node is, how it looks, and the walk that draws a tree.

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/pending_frame.h"

namespace engine {

// Setters go through here so that writing an equal value asks for no new frame.
template <class T>
void Node::change(T& field, T value) {
    if (field == value) return;
    field = value;
    changed();
}

void Node::changed() {
    if (running_ && isShown()) pendingFrame().needsRedraw = true;
}

void Node::setPosition(Vec2 position) {
    change(position_, position);
}

void Node::setAnchor(Vec2 anchor) {
    change(anchor_, anchor);
}

void Node::setSize(Size size) {
    // change() makes the same comparison, but the parent must not hear of a resize that did not
    // happen.
    if (size == size_) return;
    change(size_, size);
    if (parent_) parent_->childResized(*this);
}

void Node::childResized(const Node& /*child*/) {}

void Node::setScale(Vec2 scale) {
    change(scale_, scale);
}

void Node::setRotation(float degrees) {
    change(rotation_, degrees);
}

Vec2 Node::scaleFor(Size size) const {
    // A width of 50 asked to be 100 gives 2. The test for 0 avoids a division by zero.
    return {size_.width == 0 ? 1 : size.width / size_.width, size_.height == 0 ? 1 : size.height / size_.height};
}

Size Node::scaledSize() const {
    return {size_.width * scale_.x, size_.height * scale_.y};
}

Rect Node::bounds() const {
    return toParent().apply(Rect{{}, size_});
}

// The pivot is the anchor in points: anchor (0.5, 0.5) in a 100 by 40 box gives (50, 20). Placed
// by its corner at (10, 10), the node pivots about (60, 30). Moving the origin to the image of
// -pivot gives (10, 10) at scale 1, but (-40, -10) at scale 2, since scaling is about the anchor.
Transform Node::toParent() const {
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Transform transform = Transform::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    transform.origin = transform.apply(-pivot);
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::contains(Vec2 screenPoint) const {
    // Taking the point back into the node's own space lets an upright box test work for rotated
    // and scaled nodes.
    return Rect{{}, size_}.contains(toScreen().inverse().apply(screenPoint));
}

float Node::globalZ() const {
    return isPart_ && parent_ ? parent_->globalZ() : globalZ_;
}

void Node::setGlobalZ(float z) {
    change(globalZ_, z);
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    // changed() ignores a node that is not shown, so the flag is on while it is called; hiding
    // then asks for a frame just as showing does.
    visible_ = true;
    changed();
    visible_ = visible;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color) {
    change(color_, color.withAlpha(color_.a));
}

void Node::setOpacity(int opacity) {
    // Clamping comes before narrowing: 300 becomes 255, where the cast alone would give 44.
    change(color_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void Node::setCascades(bool cascades) {
    change(cascades_, cascades);
}

void Node::visit(DrawList& list, const Transform& parentToScreen, Color inherited) {
    if (visible_) drawSubtree(list, parentToScreen * toParent(), color_ * inherited);
}

void Node::drawSubtree(DrawList& list, const Transform& transform, Color tint) {
    // White leaves a child's own colour and opacity as they are when multiplied.
    const Color handedDown = cascades_ ? tint : kWhite;
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->visit(list, transform, handedDown);
    // At opacity 0 only the node's own drawing is skipped; the children are still visited.
    if (tint.a > 0) {
        // Set after the children below 0 have been visited, as each of them sets its own value on
        // the same list.
        list.setGlobalZ(lift_ + globalZ());
        draw(list, transform, tint);
    }
    for (; next != children_.end(); ++next) (*next)->visit(list, transform, handedDown);
}

void Node::draw(DrawList& /*list*/, const Transform& /*transform*/, Color /*tint*/) {}

}  // namespace engine
