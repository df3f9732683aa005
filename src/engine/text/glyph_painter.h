#pragma once

#include "engine/core/color.h"
#include "engine/text/font.h"

namespace engine {

class DrawList;

/// How one coat of a text is painted: its letters, or their outline, shadow or glow. Lengths are in points.
struct Coat {
    Color color = kTransparent;
    Vec2 offset;
    float outline = 0;
    float blur = 0;
};

/// Adds glyphs of one font, size and coat to a frame, rasterised for the pixels that they will cover.
///
/// Upright text at a steady scale is cut for exactly its size and set on the pixel grid. Any other is cut at the next
/// step of a coarse ladder of sizes and filtered into place, so that an animation rasterises only a few sizes.
class GlyphPainter {
public:
    /// `transform` leads to points on the screen.
    GlyphPainter(DrawList& list, Font& font, float fontSize, const Coat& coat, const Transform& transform, bool steady);

    void paint(std::uint32_t glyph, Vec2 origin) const;

private:
    DrawList& list_;
    Font& font_;
    Color color_;
    GlyphCut cut_;
    bool onGrid_ = false;
    /// From the text's space: to the frame's pixels when on the grid, else to points on the screen.
    Transform placing_;
    /// From the pixels of a glyph's picture: to points on the screen when on the grid, else to the text's space.
    Transform fromPixels_;
};

}  // namespace engine
