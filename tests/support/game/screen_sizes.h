#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/geometry.h"

namespace spades::test {

/// Frames and the visible areas that they give: the two design sizes, a squat tablet and a tall phone, each way round.
inline constexpr std::pair<engine::Size, engine::Size> kFramesAndScreens[] = {
    {{540, 960}, {540, 960}}, {{960, 540}, {960, 540}},    {{720, 960}, {720, 960}},
    {{960, 720}, {960, 720}}, {{1080, 2340}, {540, 1170}}, {{2340, 1080}, {1170, 540}},
};

/// A point on a screen of W x H: fx W + dx, fy H + dy.
struct Spot {
    float fx = 0;
    float dx = 0;
    float fy = 0;
    float dy = 0;
    [[nodiscard]] engine::Vec2 on(engine::Size screen) const {
        return {fx * screen.width + dx, fy * screen.height + dy};
    }
};

[[nodiscard]] inline std::string sizeText(engine::Size size) {
    return fmt::format("{}x{}", size.width, size.height);
}

}  // namespace spades::test
