#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

/// A texture of white glyphs, packed in shelves. Nothing is ever taken out of it.
class GlyphPage final : public Texture {
public:
    /// Clear pixels that belong to each glyph's picture, so that filtering fades it out.
    static constexpr int kMargin = 1;

    GlyphPage();

    /// Where the glyph and its margin now lie; nothing when there is no room.
    [[nodiscard]] std::optional<Rect> add(const GlyphBitmap& bitmap);

    [[nodiscard]] Revision revision() const override { return revision_; }
    void read(Revision known, const Receiver& receive) override;

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
        Revision changed = 0;
    };

    [[nodiscard]] Shelf* shelfFor(int width, int height);
    void send(int top, int count, const Receiver& receive) const;

    std::vector<std::uint8_t> alpha_;
    std::vector<Shelf> shelves_;
    Revision revision_ = 1;
};

}  // namespace engine
