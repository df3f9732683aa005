/*
 * Opens fonts by file name and keeps their glyphs packed on shared pages. glyph looks a cut up by
 * font and settings; on a miss it rasterises the cut, and pack places it on the last page or on a
 * new one. When a page beyond the limit is needed, all glyphs and pages are dropped together.
 */
#include "engine/text/font_cache.h"

#include <bit>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/text/font.h"
#include "engine/text/glyph_page.h"

namespace engine {
namespace {

constexpr std::size_t kMostPages = 4;

struct GlyphKey {
    const Font* font = nullptr;
    GlyphCut cut;

    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphHash {
    std::size_t operator()(const GlyphKey& key) const noexcept {
        // Hinting and blur are not hashed; cuts that differ only in them collide, and operator==
        // tells them apart.
        std::size_t hash = std::hash<const Font*>{}(key.font) + key.cut.glyph;
        for (const float length : {key.cut.em.width, key.cut.em.height, key.cut.shift, key.cut.outline}) {
            hash = hash * 1'000'003 + std::bit_cast<std::uint32_t>(length);
        }
        return hash;
    }
};

}  // namespace

struct FontCache::State {
    StringMap<std::unique_ptr<Font>> fonts;
    std::unordered_map<GlyphKey, Glyph, GlyphHash> glyphs;
    std::vector<std::shared_ptr<GlyphPage>> pages;

    Glyph pack(const GlyphBitmap& bitmap) {
        if (bitmap.alpha.empty()) return {};
        std::optional<Rect> place = pages.empty() ? std::nullopt : pages.back()->add(bitmap);
        if (!place) {
            // A frame that is being built holds on to the pages that it has used.
            if (pages.size() == kMostPages) {
                // Ends every Glyph handed out by reference, which is why one is good only until
                // the next call.
                glyphs.clear();
                pages.clear();
            }
            place = pages.emplace_back(std::make_shared<GlyphPage>())->add(bitmap);
        }
        // Not even a fresh page had room, so the glyph gets no picture and is cached like one
        // without ink.
        if (!place) return {};
        return {{pages.back(), *place}, Rect{bitmap.offset, {bitmap.width, bitmap.height}}.grown(GlyphPage::kMargin)};
    }
};

FontCache::FontCache() : state_(std::make_unique<State>()) {}

FontCache::~FontCache() = default;

Font* FontCache::find(std::string_view file) {
    if (const auto known = state_->fonts.find(file); known != state_->fonts.end()) return known->second.get();
    const auto path = platform().files.find(file);
    // A failure is kept as null, so later calls return above without searching for the file again.
    Font* const font = state_->fonts.emplace(file, path ? Font::open(*path) : nullptr).first->second.get();
    if (!font) logMissing("font", file);
    return font;
}

const Glyph& FontCache::glyph(Font& font, const GlyphCut& cut) {
    const GlyphKey key{&font, cut};
    if (const auto known = state_->glyphs.find(key); known != state_->glyphs.end()) return known->second;
    // Packed before it is inserted, since pack may clear the map.
    Glyph packed = state_->pack(font.rasterise(cut));
    return state_->glyphs.emplace(key, std::move(packed)).first->second;
}

}  // namespace engine
