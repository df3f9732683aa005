#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

/// A PNG or JPEG file as a texture. Opening reads only its header, and the pixels are not kept once handed over.
class ImageFile final : public Texture, public std::enable_shared_from_this<ImageFile> {
public:
    /// Decoded pixels.
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    /// Null when `path` is no such image.
    [[nodiscard]] static std::shared_ptr<ImageFile> open(const std::string& path);
    /// The path of the image that a sheet or an atlas at `listPath` names.
    [[nodiscard]] static std::string pathBeside(const std::string& listPath, std::string_view name);

    ImageFile(std::string path, Size size) : Texture(size), path_(std::move(path)) {}

    /// Whether `pixels` is a part of the image, and not empty.
    [[nodiscard]] bool holds(const Rect& pixels) const;
    /// The picture of a part that it holds.
    [[nodiscard]] Picture cut(const Rect& pixels);

    /// Starts decoding the pixels on a thread of their own, so that `read` only waits for what is left, if anything.
    /// Does nothing once they have been read: whoever drew them keeps a copy.
    void decodeAhead();
    /// Whether pixels decoded ahead are waiting for `read`, or still on their way.
    [[nodiscard]] bool isDecodingAhead() const { return ahead_.valid(); }

    void read(Revision known, const Receiver& receive) override;
    /// False until the pixels have been read.
    [[nodiscard]] bool isOpaque(std::size_t region) const override { return regions_[region].opaque; }

private:
    struct Region {
        Rect pixels;
        bool opaque = false;
    };

    std::string path_;
    std::vector<Region> regions_;
    std::future<Surface> ahead_;
    bool read_ = false;
};

}  // namespace engine
