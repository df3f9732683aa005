#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"

namespace spades::desktop {

/// The phone's screen. Sizes and places of the window itself are in the desktop's units, of which a pixel may be a
/// part.
class Window {
public:
    static constexpr int kSmallestSide = 160;

    /// Without a `size`, that of a small phone, upright if the display is high enough. Throws, with advice for the
    /// player, when there is no display or no GL.
    Window(std::optional<engine::Size> size, const std::string& iconPath);

    /// In pixels.
    [[nodiscard]] engine::Size frameSize() const;
    [[nodiscard]] engine::Vec2 toPixels(engine::Vec2 place) const;

    /// Swaps width and height, shrinking to fit the display; turning back gives the former size.
    void turn();
    void show(const engine::DrawList& frame);

private:
    struct Turn {
        engine::Size from;
        engine::Size to;
    };

    [[nodiscard]] engine::Size size() const;

    engine::GlWindow window_;
    engine::Renderer renderer_;
    std::optional<Turn> lastTurn_;
};

}  // namespace spades::desktop
