#include "engine/text/glyph_painter.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/text/font_cache.h"

namespace engine {
namespace {

// In pixels to the em.
constexpr float kSmallestEm = 4;
constexpr float kLargestEm = 256;
constexpr float kLargestHintedEm = 32;
/// A blur has no detail to lose by being enlarged, and at a title's full size it would crowd the glyph pages.
constexpr float kLargestBlurredEm = 64;

float roundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// A little more than is needed, since filtering softens, but not so much that it takes more than one sample.
float ladderStepFor(float em) {
    constexpr float kSurplus = 1.15f;
    constexpr float kStepsToDouble = 3;
    const float step = std::ceil(std::log2(std::max(em * kSurplus, kSmallestEm)) * kStepsToDouble);
    return std::exp2(step / kStepsToDouble);
}

Transform moving(Vec2 offset) {
    return {.origin = offset};
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, Font& font, float fontSize, const Coat& coat, const Transform& transform,
                           bool steady)
    : list_(list), font_(font), color_(coat.color), placing_(transform * moving(coat.offset)) {
    const Transform toPixels = list.pointsToPixels() * placing_;
    const Size em{fontSize * toPixels.xAxis.length(), fontSize * toPixels.yAxis.length()};
    const auto [smaller, larger] = std::minmax(em.width, em.height);
    const float largestEm = coat.blur > 0 ? kLargestBlurredEm : kLargestEm;
    onGrid_ = steady && toPixels.isUpright() && toPixels.xAxis.x > 0 && toPixels.yAxis.y > 0 &&
              smaller >= kSmallestEm && larger <= largestEm;
    if (onGrid_) {
        cut_.em = {roundTo(em.width, 0.25f), roundTo(em.height, 0.25f)};
        cut_.hinted = em.height <= kLargestHintedEm;
        // With the whole text on a pixel's corner, its letters keep their looks and distances while it moves.
        placing_ = {toPixels.xAxis, toPixels.yAxis, {std::round(toPixels.origin.x), toPixels.origin.y}};
        fromPixels_ = list.pointsToPixels().inverse();
    } else {
        cut_.em = {std::min(ladderStepFor(em.width), largestEm), std::min(ladderStepFor(em.height), largestEm)};
        fromPixels_ = Transform::placing({}, 0, {fontSize / cut_.em.width, fontSize / cut_.em.height});
    }
    const float density = cut_.em.height / fontSize;
    cut_.outline = roundTo(coat.outline * density, 0.25f);
    cut_.blur = static_cast<int>(std::ceil(coat.blur * density));
}

void GlyphPainter::paint(std::uint32_t glyph, Vec2 origin) const {
    GlyphCut cut = cut_;
    cut.glyph = glyph;
    Transform toScreen;
    if (onGrid_) {
        // Small letters set on whole pixels would be spaced unevenly, so each is cut for its quarter of a pixel.
        const Vec2 exact = placing_.apply(origin);
        const float x = roundTo(exact.x, cut.hinted ? 0.25f : 1);
        cut.shift = x - std::floor(x);
        toScreen = fromPixels_ * moving({std::floor(x), std::round(exact.y)});
    } else {
        toScreen = placing_ * moving(origin) * fromPixels_;
    }
    const Glyph& image = FontCache::instance().glyph(font_, cut);
    if (image.picture.texture) list_.addSoftPicture(image.picture, toScreen, image.box, color_);
}

}  // namespace engine
