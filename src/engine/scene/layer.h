#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node that starts at the window's size and is placed by its lower-left corner, whatever its anchor.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen.
class Scene : public Layer {};

/// A layer filled with its colour, at its opacity. Its children show even at opacity 0.
class ColorLayer : public Layer {
public:
    /// The alpha of `fill` becomes the opacity.
    explicit ColorLayer(Color fill = kTransparent);

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;
};

/// A layer that shades from one colour at its top to another at its bottom, times its own colour and opacity.
class GradientLayer : public Layer {
public:
    explicit GradientLayer(Color top = kBlack, Color bottom = kBlack);

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    Color top_;
    Color bottom_;
};

[[nodiscard]] inline std::unique_ptr<ColorLayer> colorLayer(Color fill = kTransparent) {
    return std::make_unique<ColorLayer>(fill);
}

[[nodiscard]] inline std::unique_ptr<GradientLayer> gradientLayer(Color top = kBlack, Color bottom = kBlack) {
    return std::make_unique<GradientLayer>(top, bottom);
}

}  // namespace engine
