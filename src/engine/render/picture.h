#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

/// A rectangle of a texture, which it keeps alive: a whole image file, or one frame of a sheet.
struct Picture {
    std::shared_ptr<Texture> texture;
    /// Counted from the texture's top-left corner.
    Rect pixels;
    /// Which of the texture's pictures this is.
    std::size_t region = 0;
};

/// How the game names a picture. One name can be both a frame and a file, so it always says which it means.
struct PictureName {
    enum class Kind { frame, file };

    Kind kind = Kind::frame;
    std::string name;

    friend bool operator==(const PictureName&, const PictureName&) = default;
};

/// A frame of any loaded sprite sheet.
[[nodiscard]] inline PictureName frame(std::string name) {
    return {PictureName::Kind::frame, std::move(name)};
}

/// An image file, found through the search paths.
[[nodiscard]] inline PictureName file(std::string name) {
    return {PictureName::Kind::file, std::move(name)};
}

}  // namespace engine
