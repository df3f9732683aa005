/*
 * Sets up layers at the design size and fills them through the draw list's gradient.
 */
#include "engine/scene/layer.h"

#include "engine/render/draw_list.h"
#include "engine/render/viewport.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor(anchor::kMiddle);
    Node::setSize(viewport().designSize());
}

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    // setColor() keeps the old alpha, so the fill's alpha has to be handed over separately.
    setOpacity(fill.a);
}

void ColorLayer::draw(DrawList& list, const Transform& transform, Color tint) {
    // The same tint at both ends makes the gradient a flat fill.
    list.addGradient(transform, {{}, size()}, tint, tint);
}

GradientLayer::GradientLayer(Color top, Color bottom) : top_(top), bottom_(bottom) {}

void GradientLayer::draw(DrawList& list, const Transform& transform, Color tint) {
    list.addGradient(transform, {{}, size()}, bottom_ * tint, top_ * tint);
}

}  // namespace engine
