#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class DrawList;

/// A drawn frame, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    [[nodiscard]] Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    [[nodiscard]] bool savePng(const std::string& path) const;
};

/// Draws with the real renderer but without a display. It may be made and ended at any time, before or after a stage.
class Offscreen {
public:
    /// Throws when the machine has no GL.
    Offscreen();
    ~Offscreen();

    /// At the viewport's frame size.
    [[nodiscard]] Screenshot draw(const DrawList& list);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
