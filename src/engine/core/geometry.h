#pragma once

#include <cmath>

namespace engine {

/// A point or a direction, in points, y up. Takes any numbers, so that layouts can mix them freely.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    [[nodiscard]] float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    [[nodiscard]] constexpr Vec2 middle() const { return {width / 2, height / 2}; }
    [[nodiscard]] constexpr bool isLandscape() const { return width > height; }

    friend constexpr Size operator*(Size s, float factor) { return {s.width * factor, s.height * factor}; }
    friend constexpr Size operator/(Size s, float divisor) { return {s.width / divisor, s.height / divisor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] static constexpr Rect around(Vec2 middle, Size size) { return {middle - size.middle(), size}; }

    [[nodiscard]] constexpr float left() const { return origin.x; }
    [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float bottom() const { return origin.y; }
    [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 middle() const { return origin + size.middle(); }
    /// Larger by `margin` on every side.
    [[nodiscard]] constexpr Rect grown(float margin) const {
        return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
    }

    /// The edges belong to the rectangle.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    [[nodiscard]] constexpr bool encloses(const Rect& inner) const {
        return inner.left() >= left() && inner.right() <= right() && inner.bottom() >= bottom() && inner.top() <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map of the plane: a point (x, y) goes to origin + xAxis * x + yAxis * y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The smallest upright rectangle round the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse: the result then sends every point to one inside no rectangle.
    [[nodiscard]] Transform inverse() const;

    /// Whether it keeps horizontals horizontal and verticals vertical, but for rounding.
    [[nodiscard]] bool isUpright() const {
        constexpr float kSlope = 1e-4f;
        return std::abs(xAxis.y) <= kSlope * std::abs(xAxis.x) && std::abs(yAxis.x) <= kSlope * std::abs(yAxis.y);
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis, {}};
        return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// Anchors, as fractions of a content box.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kMiddle{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
