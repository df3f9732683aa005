#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace spades {

/// The pictures, drawn for one density of screen.
struct ResourceSet {
    /// In portrait, in pixels; a start in landscape goes by the same numbers.
    engine::Size targetSize;
    const char* folder;
};

/// 540 x 960 points or 960 x 540, made wider or taller until it has the frame's proportions.
[[nodiscard]] engine::Size designSizeFor(engine::Size frameSize);
[[nodiscard]] const ResourceSet& resourceSetFor(engine::Size frameSize);
[[nodiscard]] float contentScaleFor(engine::Size frameSize);
[[nodiscard]] std::vector<std::string> searchPathsFor(const ResourceSet& set);

}  // namespace spades
