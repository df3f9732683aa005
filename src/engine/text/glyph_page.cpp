/*
 * Packs glyph bitmaps into one alpha page and passes it on as pixels. `add` finds or opens a
 * shelf, copies the bitmap in and stamps the shelf with a new revision. `read` sends the whole
 * page to a reader that knows nothing yet, and otherwise the shelves stamped after the revision it
 * knows.
 */
#include "engine/text/glyph_page.h"

#include <algorithm>

#include "engine/core/color.h"

namespace engine {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 512;
/// Shelves come in heights of a multiple of this, so that glyphs of about one size share them.
constexpr int kShelfStep = 8;

}  // namespace

GlyphPage::GlyphPage() : Texture({kWidth, kHeight}), alpha_(std::size_t{kWidth} * kHeight) {}

std::optional<Rect> GlyphPage::add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    Shelf* const shelf = shelfFor(width, height);
    if (!shelf) return std::nullopt;

    // The margin is skipped, not written: it is still zero from the constructor, since no place is
    // used twice.
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.alpha.begin() + y * bitmap.width, bitmap.width,
                    alpha_.begin() + (shelf->top + kMargin + y) * kWidth + shelf->used + kMargin);
    }
    const Rect place{{shelf->used, shelf->top}, {width, height}};
    shelf->used += width;
    shelf->changed = ++revision_;
    return place;
}

GlyphPage::Shelf* GlyphPage::shelfFor(int width, int height) {
    // Rounds up to the step: 13 rows become (13 + 7) / 8 * 8 = 16. A glyph goes only on a shelf of
    // exactly its rounded height, even if a taller one has room.
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == rounded && shelf.used + width <= kWidth) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + rounded > kHeight || width > kWidth) return nullptr;
    return &shelves_.emplace_back(Shelf{top, rounded});
}

void GlyphPage::read(Revision known, const Receiver& receive) {
    // `revision_` starts at 1, so 0 is older than any state of the page, and even an empty one is
    // sent.
    if (known == 0) {
        send(0, kHeight, receive);
        return;
    }
    for (const Shelf& shelf : shelves_) {
        if (shelf.changed > known) send(shelf.top, shelf.height, receive);
    }
}

void GlyphPage::send(int top, int count, const Receiver& receive) const {
    std::vector<Color> pixels(std::size_t{kWidth} * count);
    const auto* const first = &alpha_[std::size_t{kWidth} * top];
    std::transform(first, first + pixels.size(), pixels.begin(), [](std::uint8_t a) { return Color{a, a, a, a}; });
    receive({top, count, pixels.data()});
}

}  // namespace engine
