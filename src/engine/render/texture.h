#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/geometry.h"

namespace engine {

/// Whole rows of a texture, top first: red, green, blue and alpha bytes, premultiplied.
struct PixelRows {
    int top = 0;
    int count = 0;
    const void* bytes = nullptr;
};

/// A source of pixels. It knows nothing of GL: a renderer asks for the pixels when it first draws them and keeps its
/// own copy for as long as the texture lives, so textures and renderers come and go independently.
class Texture {
public:
    using Revision = std::uint32_t;
    using Receiver = std::function<void(const PixelRows&)>;

    explicit Texture(Size size) : size_(size) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In pixels.
    [[nodiscard]] Size size() const { return size_; }

    /// Starts at 1 and grows whenever the pixels change.
    [[nodiscard]] virtual Revision revision() const { return 1; }
    /// Hands over the rows that have changed since revision `known`; all of them for 0.
    virtual void read(Revision known, const Receiver& receive) = 0;

    /// Whether a `Picture::region` is known to hide all that lies behind it.
    [[nodiscard]] virtual bool isOpaque(std::size_t /*region*/) const { return false; }

private:
    Size size_;
};

}  // namespace engine
