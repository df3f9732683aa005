#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and straight alpha, 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    [[nodiscard]] constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;

    /// One colour tinted by another.
    friend constexpr Color operator*(Color x, Color y) {
        const auto channel = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
    }
};

/// The same on a scale of 0 to 1.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(ColorF, ColorF) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Red, green and blue times alpha: the form in which colours are filtered and blended without dark fringes.
constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

/// Channels beyond 0 to 1 are clamped.
constexpr Color toBytes(ColorF color) {
    const auto channel = [](float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine
