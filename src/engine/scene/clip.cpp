/*
 * Draws a subtree between a clip or mask pushed on the draw list and the pop that ends it.
 */
#include "engine/scene/clip.h"

#include "engine/render/draw_list.h"

namespace engine {

Clip::Clip(Size size) {
    Node::setSize(size);
}

Clip::Clip(Size size, const PictureName& mask, float threshold) : threshold_(threshold) {
    Node::setSize(size);
    mask_.load(mask);
}

void Clip::drawSubtree(DrawList& list, const Transform& transform, Color tint) {
    const Rect box{{}, size()};
    if (!list.isInSight(transform, box)) return;
    // The pointer is null when no mask was asked for or its load failed; both cases clip to the
    // plain box.
    if (const Picture* mask = mask_.get()) {
        list.pushMask(*mask, threshold_, transform, box);
    } else {
        list.pushClip(transform, box);
    }
    Node::drawSubtree(list, transform, tint);
    list.popClip();
}

}  // namespace engine
