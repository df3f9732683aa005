/*
 * Sizes the wheel first, because the button plates are 0.7 of its diameter wide, then places the
 * buttons with the video one 140 below the spin one.
 */
#include "scenes/rewards/wheel_layout.h"

#include <algorithm>

namespace spades {

using namespace engine;

namespace {

constexpr float kPlateHeight = 90;
constexpr float kPlateWidthPerDiameter = 0.7f;
/// From the wheel's rim to the middle of the spin button, and from there to the middle of the video button.
constexpr float kSpinDrop = 70;
constexpr float kVideoDrop = 140;

WheelLayout arranged(float diameter, Vec2 centre, Vec2 spinButton) {
    return {diameter,
            centre,
            {kPlateWidthPerDiameter * diameter, kPlateHeight},
            spinButton,
            spinButton - Vec2{0, kVideoDrop}};
}

WheelLayout inPortrait(float w, float h) {
    const float top = h - 0.15f * w;
    const float roomAboveButtons = top - (kSpinDrop + kVideoDrop + kPlateHeight / 2);
    // At 1000 by 2000 the room is 1850 - 255 = 1595, so the wheel takes 900; at 1000 by 1200 the
    // room is 795, and the wheel shrinks to 775.
    const float diameter = 0.9f * w <= roomAboveButtons ? 0.9f * w : roomAboveButtons - 20;
    return arranged(diameter, {w / 2, top - diameter / 2}, {w / 2, top - diameter - kSpinDrop});
}

WheelLayout inLandscape(float w, float h) {
    const float left = 0.05f * w;
    const float buttonX = 0.75f * w;
    // The wheel, a gap of 15 and half a plate (0.35 of the diameter) must fit between left and
    // buttonX: a width of 1000 gives 685 / 1.35, about 507.
    const float roomBesideButtons = (buttonX - left - 15) / (1 + kPlateWidthPerDiameter / 2);
    const float diameter = std::min(0.9f * h, roomBesideButtons);
    return arranged(diameter, {left + diameter / 2, 0.46f * h}, {buttonX, h / 2});
}

}  // namespace

WheelLayout wheelLayoutFor(Size screen) {
    return screen.isLandscape() ? inLandscape(screen.width, screen.height) : inPortrait(screen.width, screen.height);
}

}  // namespace spades
