/*
 * Builds, applies and inverts affine maps held as two axes and an origin.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // At 90 degrees and scale 1 the x axis becomes (0, -1): what pointed right points down, a
    // clockwise turn with y up.
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The mapped origin need not be the lower left corner. If `across` is (-4, 0) and `up` is (0,
    // 2), the box starts 4 further left and is 4 wide.
    const Vec2 shift{std::min(across.x, 0.0f) + std::min(up.x, 0.0f), std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + shift, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::max();
        // Both axes are zero, so each point lands on this far origin.
        return {{}, {}, {kFar, kFar}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    result.origin = -result.apply(origin);
    return result;
}

}  // namespace engine
