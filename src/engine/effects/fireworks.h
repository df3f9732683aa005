#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Each particle draws its value from `middle` plus or minus `variance`.
template <class T>
struct Spread {
    T middle{};
    T variance{};
};

/// A fountain of sparks; the defaults throw them upwards and let them fall.
struct FireworksSettings {
    /// The most at a time. They come at the rate that keeps this many alive for the default life.
    int particles = 1500;
    /// Without one, a soft round spark.
    std::optional<PictureName> picture;
    Vec2 gravity{0, -90};
    Spread<float> speed{180, 50};
    /// Degrees anticlockwise from the right.
    Spread<float> angle{90, 20};
    Spread<float> life{3.5f, 1};
    /// A particle keeps its size.
    Spread<float> size{8, 2};
    float startSpin = 0;
    float endSpin = 0;
    Spread<ColorF> startColor{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.1f}};
    Spread<ColorF> endColor{{0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}};
};

/// Emits particles from its position without end. They live in its own space, so its scale and rotation apply to them.
/// A spark's colours give its hue and its alpha; it always shines at full brightness.
class Fireworks : public Node {
public:
    explicit Fireworks(FireworksSettings settings);
    ~Fireworks() override;

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;
    void animate(float seconds) override;

private:
    struct Particle {
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        ColorF startColor;
        ColorF endColor;
    };

    [[nodiscard]] Particle emit(float age) const;

    FireworksSettings settings_;
    std::shared_ptr<const Picture> picture_;
    std::vector<Particle> particles_;
    /// The part of a particle that is due but not yet emitted.
    float owed_ = 0;
};

}  // namespace engine
