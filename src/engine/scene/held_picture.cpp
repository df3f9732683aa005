/*
 * Looks a picture up in the cache and keeps a share of it for later drawing.
 */
#include "engine/scene/held_picture.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/viewport.h"

namespace engine {

bool HeldPicture::load(const PictureName& name) {
    auto found = pictures().find(name);
    // Leaving here keeps the old picture, name and size together.
    if (!found) return false;
    picture_ = std::move(found);
    name_ = name;
    // At content scale 2, 200 pixels make 100 points.
    size_ = picture_->pixels.size / viewport().contentScale();
    return true;
}

void HeldPicture::draw(DrawList& list, const Transform& transform, const Rect& rect, Color tint) const {
    if (picture_) list.addPicture(*picture_, transform, rect, tint);
}

}  // namespace engine
