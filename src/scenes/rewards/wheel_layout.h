#pragma once

#include "engine/core/geometry.h"

namespace spades {

/// Where the prize wheel and its two buttons stand: the buttons below it in portrait, and beside it in landscape.
struct WheelLayout {
    float diameter = 0;
    engine::Vec2 centre;
    /// Of each button, with the plate that it sits on.
    engine::Size plate;
    engine::Vec2 spinButton;
    engine::Vec2 videoButton;
};

/// The wheel takes nine tenths of the shorter side, or less on a screen so squat that the buttons would not fit.
[[nodiscard]] WheelLayout wheelLayoutFor(engine::Size screen);

}  // namespace spades
