#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Texture;

struct Vertex {
    /// In pixels of the frame, from its lower-left corner.
    Vec2 position;
    /// In fractions of the texture, from its top-left corner.
    Vec2 uv;
    /// How far from `uv` the samples of a `Fill::reduced` lie.
    Vec2 spread;
    /// Premultiplied.
    Color color;
};

/// Where the colour of a pixel comes from, cheapest first.
enum class Fill : std::uint8_t {
    flat,
    picture,
    /// A picture drawn much smaller than it is, averaged over four samples. That spares building mipmaps for whole
    /// sheets, and the pixels that pay for it are few.
    reduced,
};

inline constexpr int kNoMask = -1;

struct Mask {
    Texture* texture = nullptr;
    Transform pixelsToUv;
    Vec2 spread;
    float threshold = 0;
    /// The mask that this one is nested in.
    int outer = kNoMask;
};

/// All that must be equal for triangles to share a draw call.
struct Material {
    Texture* texture = nullptr;
    int mask = kNoMask;
    Fill fill = Fill::flat;
    bool blended = true;

    friend bool operator==(const Material&, const Material&) = default;
};

/// One draw call.
struct Batch {
    Material material;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// A frame as the renderer takes it: triangles, already clipped, in batches to be drawn in order.
struct Mesh {
    Size frameSize;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Mask> masks;
    /// Keeps alive every texture that the batches and masks point at.
    std::vector<std::shared_ptr<Texture>> textures;
};

}  // namespace engine
