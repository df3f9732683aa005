#pragma once

#include <memory>
#include <string_view>

#include "engine/core/single.h"
#include "engine/render/picture.h"

namespace engine {

class Font;
struct GlyphCut;

struct Glyph {
    /// Without a texture when the glyph has no ink.
    Picture picture;
    /// Where the picture goes, in its own pixels from the glyph's origin.
    Rect box;
};

/// The open fonts, and the glyphs drawn from them so far. When those fill a few textures they are all forgotten, and
/// the ones still in use are rasterised again.
class FontCache : public Single<FontCache> {
public:
    FontCache();
    ~FontCache();

    /// Null, and one line in the log the first time, when there is no such font.
    [[nodiscard]] Font* find(std::string_view file);
    /// Good until the next call.
    [[nodiscard]] const Glyph& glyph(Font& font, const GlyphCut& cut);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
