#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// An optional pair of numbers that can be written as `{x, y}`.
template <class T>
struct OptionalPair : std::optional<T> {
    using std::optional<T>::optional;
    template <class A, class B>
    OptionalPair(A a, B b) : std::optional<T>(T{a, b}) {}
};

/// How a node is set up as it is added, so that building a screen takes one line a node. What is left out stays as it
/// is.
///
///     add(sprite(frame("gold.png")), {.name = "imgCoin", .at = {40, 47}, .scaledTo = {29, 29}, .z = 3});
struct Placement {
    std::string name;
    OptionalPair<Vec2> anchor;
    OptionalPair<Vec2> at;
    /// The content size; it stretches a sprite's picture.
    OptionalPair<Size> size;
    OptionalPair<Size> scaledTo;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<int> z;
    std::optional<float> globalZ;
    std::optional<Color> color;
    std::optional<int> opacity;
    std::optional<bool> visible;
    std::optional<int> tag;
};

}  // namespace engine
