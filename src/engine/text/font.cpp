/*
 * Opens a font file with FreeType and HarfBuzz, shapes text into glyph numbers and advances, and
 * rasterises single glyphs into coverage bytes. shape works in the font's own units and needs no
 * size, while rasterise sets the face to the size of each cut and takes the glyph through
 * widening, rendering, a margin and blurring, in that order. Both change state that the font
 * holds, the shaping buffer and the face's size, so calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Makes a C release function into a deleter type, so that handles are freed on every early return.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    // Rounds to the nearest step: 1.3 pixels are 83.2 steps and give 83.
    return std::lround(pixels * 64);
}

/// FreeType's conversions replace the glyph that they are handed, or leave it when they fail.
bool convert(OwnedGlyph& glyph, const auto& conversion) {
    // Ownership is let go for the call, since a conversion that succeeds frees the old glyph
    // itself. Whichever glyph raw then points to is taken back.
    FT_Glyph raw = glyph.release();
    const FT_Error error = conversion(&raw);
    glyph.reset(raw);
    return error == 0;
}

void widen(OwnedGlyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The first flag, false, picks the outer border, which filled is the shape grown all round.
    // The result is ignored: on failure the glyph stays as it was.
    convert(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); });
}

GlyphBitmap copyWithMargin(const FT_BitmapGlyphRec& glyph, int margin) {
    const FT_Bitmap& source = glyph.bitmap;
    const int rows = static_cast<int>(source.rows);
    if (rows == 0 || source.width == 0) return {};
    // FreeType's top is the height of the first row above the baseline, so the lower edge lies at
    // top - rows. With top 10, 12 rows and a margin of 4, the offset's y is 10 - 12 - 4 = -6.
    GlyphBitmap bitmap{static_cast<int>(source.width) + 2 * margin,
                       rows + 2 * margin,
                       {glyph.left - margin, glyph.top - rows - margin}};
    bitmap.alpha.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::ptrdiff_t y = 0; y < rows; ++y) {
        std::copy_n(source.buffer + y * source.pitch, source.width,
                    bitmap.alpha.begin() + (y + margin) * bitmap.width + margin);
    }
    return bitmap;
}

/// Averages along the rows, and swaps rows and columns, so that a second call does the other direction.
void blurAndTranspose(GlyphBitmap& bitmap, int radius) {
    std::vector<std::uint8_t> result(bitmap.alpha.size());
    for (int y = 0; y < bitmap.height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < bitmap.width ? bitmap.alpha[y * bitmap.width + x] : 0; };
        int sum = 0;
        // Starts early to fill the window. With radius 2, x = -2 and x = -1 add pixels 0 and 1,
        // and x = 0 adds pixel 2, which completes the first sum, divided by 5. Pixels outside the
        // row count as 0.
        for (int x = -radius; x < bitmap.width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) result[x * bitmap.height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    bitmap.alpha = std::move(result);
    std::swap(bitmap.width, bitmap.height);
}

}  // namespace

// The order matters: the shaper reads its tables through the face, and the face belongs to the
// library, so each is declared after what it needs and destroyed before it.
struct Font::State {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// The size that the face is set to.
    Size em;

    [[nodiscard]] float inEms(int units) const {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }
};

Font::Font() : state_(std::make_unique<State>()) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::open(const std::string& path) {
    std::unique_ptr<Font> font(new Font);
    State& state = *font->state_;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    state.library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    state.face.reset(face);
    if (!FT_IS_SCALABLE(face)) return nullptr;
    // The shaper takes its own reference to the tables, so this one can be dropped on return.
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_ft_face_create(face, nullptr));
    state.shaper.reset(hb_font_create(tables.get()));
    return font;
}

float Font::lineHeight() const {
    return state_->inEms(state_->face->height);
}

float Font::ascent() const {
    const FT_FaceRec& face = *state_->face;
    // The descender is normally negative. With height 1200, ascender 900 and descender -200 the
    // gap is 100, and half of it goes above the text: 950 units.
    const int gap = face.height - (face.ascender - face.descender);
    return state_->inEms(face.ascender + gap / 2);
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text) {
    constexpr auto off = [](hb_tag_t tag) { return hb_feature_t{tag, 0, 0, HB_FEATURE_GLOBAL_END}; };
    constexpr std::array kFeatures{off(HB_TAG('l', 'i', 'g', 'a')), off(HB_TAG('c', 'l', 'i', 'g'))};

    hb_buffer_t* const buffer = state_->buffer.get();
    // Clearing also drops the content type, direction and script, so they are set again on each
    // call.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back in ShapedGlyph::index. Where characters are
    // merged, as a letter with its accent, it is the lowest of theirs.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(state_->shaper.get(), buffer, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        shaped[i] = {glyphs[i].codepoint,
                     static_cast<int>(glyphs[i].cluster),
                     state_->inEms(places[i].x_advance),
                     {state_->inEms(places[i].x_offset), state_->inEms(places[i].y_offset)}};
    }
    return shaped;
}

GlyphBitmap Font::rasterise(const GlyphCut& cut) {
    FT_Face face = state_->face.get();
    // A resolution of 0 means 72 dpi, at which a point is a pixel, so sizes in pixels go in
    // unconverted.
    if (state_->em != cut.em && FT_Set_Char_Size(face, toFixed(cut.em.width), toFixed(cut.em.height), 0, 0) != 0) {
        return {};
    }
    state_->em = cut.em;
    const FT_Int32 hinting = cut.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Glyph loaded = nullptr;
    // Embedded bitmaps are refused, since widening needs an outline.
    if (FT_Load_Glyph(face, cut.glyph, hinting | FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) {
        return {};
    }
    OwnedGlyph glyph(loaded);
    if (cut.outline > 0) widen(glyph, cut.outline);
    FT_Vector shift{toFixed(cut.shift), 0};
    if (!convert(glyph, [&](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, &shift, true); })) {
        return {};
    }

    // Two box blurs in each direction come close enough to a bell.
    GlyphBitmap bitmap = copyWithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()), 2 * cut.blur);
    // Each blur spreads ink by the radius, twice in each direction, which the margin of twice the
    // blur has room for. The even number of passes turns the bitmap upright again.
    for (int pass = 0; cut.blur > 0 && pass < 4; ++pass) blurAndTranspose(bitmap, cut.blur);
    return bitmap;
}

}  // namespace engine
