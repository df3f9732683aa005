/*
 * Loads a picture into a node, gives the node its size and draws it over that box.
 */
#include "engine/scene/sprite.h"

#include "engine/render/draw_list.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::kMiddle);
}

bool Sprite::setPicture(const PictureName& name) {
    const Picture* const before = picture_.get();
    if (!picture_.load(name)) return false;
    setSize(picture_.size());
    // Loading the picture already held still resets the size, but reports no change here.
    if (picture_.get() != before) changed();
    return true;
}

void Sprite::draw(DrawList& list, const Transform& transform, Color tint) {
    picture_.draw(list, transform, {{}, size()}, tint);
}

std::unique_ptr<Sprite> sprite(const PictureName& name) {
    auto made = std::make_unique<Sprite>();
    return made->setPicture(name) ? std::move(made) : nullptr;
}

}  // namespace engine
