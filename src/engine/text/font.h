#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A glyph of a text, in ems.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// The character that it stands for.
    int index = 0;
    /// Kerned against the next glyph.
    float advance = 0;
    Vec2 offset;
};

/// One way to rasterise one glyph. Lengths are in pixels.
struct GlyphCut {
    std::uint32_t glyph = 0;
    Size em;
    /// How far the glyph's origin lies to the right of a pixel's edge.
    float shift = 0;
    /// Whether heights are fitted to the pixel grid, for a glyph that is drawn exactly on it.
    bool hinted = false;
    /// Added all round the shape.
    float outline = 0;
    int blur = 0;

    friend bool operator==(const GlyphCut&, const GlyphCut&) = default;
};

/// The coverage of a glyph, top row first; of no size for one without ink.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Of its lower-left corner, from the glyph's origin.
    Vec2 offset;
    std::vector<std::uint8_t> alpha;
};

/// One font file. FreeType reads and rasterises it; HarfBuzz kerns it, since FreeType does not read OpenType's kerning.
class Font {
public:
    /// Null when the file is no scalable font.
    [[nodiscard]] static std::unique_ptr<Font> open(const std::string& path);
    ~Font();

    /// In ems, as the font's designer set them.
    [[nodiscard]] float lineHeight() const;
    /// From the top of a line down to its baseline.
    [[nodiscard]] float ascent() const;

    /// Left to right and without ligatures, so that every letter stays one of its own.
    [[nodiscard]] std::vector<ShapedGlyph> shape(std::u32string_view text);
    [[nodiscard]] GlyphBitmap rasterise(const GlyphCut& cut);

private:
    Font();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
