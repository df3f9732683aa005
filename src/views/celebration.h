#pragma once

#include "engine/scene/sprite.h"

namespace spades {

/// The turning rays and the three showers of sparks behind a gift or a reward. Its nodes belong to `parent`.
class Celebration {
public:
    Celebration(engine::Node& parent, float globalZ);

    /// Null when the picture is missing.
    [[nodiscard]] engine::Sprite* rays() const { return rays_; }
    void placeRays(engine::Vec2 middle, float side);
    void placeSparks(engine::Vec2 source);

private:
    engine::Sprite* rays_;
    std::vector<engine::Node*> sparks_;
};

}  // namespace spades
