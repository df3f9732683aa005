#pragma once

#include "engine/scene/held_picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a picture, stretched over its content box and anchored at its middle. Its size starts as the picture's pixels
/// divided by the content scale.
class Sprite : public Node {
public:
    /// Empty, and of no size.
    Sprite();

    /// Shows another picture, and takes its size. A missing one changes nothing and gives false.
    bool setPicture(const PictureName& name);
    [[nodiscard]] const PictureName& pictureName() const { return picture_.name(); }

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    HeldPicture picture_;
};

/// Null when there is no such picture.
[[nodiscard]] std::unique_ptr<Sprite> sprite(const PictureName& name);

}  // namespace engine
