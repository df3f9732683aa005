#pragma once

#include "engine/scene/held_picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows its children only inside its content box, or only through a mask stretched over that box. Clips nest.
class Clip : public Node {
public:
    explicit Clip(Size size);
    /// Lets through what lies where the mask's alpha is above `threshold`. Without the picture it clips to its box.
    Clip(Size size, const PictureName& mask, float threshold);

protected:
    void drawSubtree(DrawList& list, const Transform& transform, Color tint) override;

private:
    HeldPicture mask_;
    float threshold_ = 0;
};

}  // namespace engine
