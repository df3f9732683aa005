/*
 * Lays out a text, keeps the result, and paints it in up to four coats. A change of text, font
 * size or box runs `layOutAgain`, which also gives the node its size; outline, shadow, glow and
 * letter scales leave the layout alone and just ask for a new drawing. `draw` judges once a frame
 * whether the scale is steady, then has `State::paint` go over the same letters for each coat.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/platform.h"
#include "engine/render/draw_list.h"
#include "engine/text/font_cache.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// In ems.
constexpr float kGlowWidth = 0.03f;
constexpr float kGlowBlur = 0.05f;
constexpr float kLetterMiddle = 0.35f;

/// Tells a scale that is being animated from one that has been set.
class ScaleWatch {
public:
    // Compares with the scale of the call before and then replaces it, so it must be asked once
    // per drawing, not once per coat. The first call counts as steady, and so does one after a gap
    // of more than 0.1 s, where the old scale says nothing about an animation. A scale that goes
    // from 2 to 2.02 between two close frames is not steady.
    [[nodiscard]] bool isSteady(const Transform& toPixels) {
        constexpr double kLongestFrame = 0.1;
        constexpr float kNoise = 1e-4f;
        const Vec2 scale{toPixels.xAxis.length(), toPixels.yAxis.length()};
        const double now = platform().clock.monotonic();
        const bool steady = !seenAt_ || now - *seenAt_ > kLongestFrame || (scale - scale_).length() < kNoise;
        scale_ = scale;
        seenAt_ = now;
        return steady;
    }

private:
    Vec2 scale_;
    std::optional<double> seenAt_;
};

}  // namespace

struct Label::State {
    std::string text;
    TextStyle style;
    // Null when the font was not found. The layout then has no letters, so `draw` returns before
    // `paint` follows this pointer.
    Font* font = nullptr;
    Size box;
    TextLayout layout;
    /// By character; only those that are not 1.
    std::map<int, float> letterScales;
    // Its width also widens the shadow and the glow, so that they fit the outlined letters.
    Coat outline;
    Coat shadow;
    Color glow = kTransparent;
    ScaleWatch scaleWatch;

    void paint(DrawList& list, const Transform& transform, const Coat& coat, bool steady) const {
        if (coat.color.a == 0) return;
        const GlyphPainter painter(list, *font, style.size, coat, transform, steady);
        for (const TextLayout::Line& line : layout.lines) {
            // The extra em keeps a line whose area is just out of sight but whose glow or
            // overhanging strokes may still show.
            if (!list.isInSight(transform, line.area.grown(style.size))) continue;
            for (std::size_t i = line.first; i < line.end; ++i) {
                const TextLayout::Letter& letter = layout.letters[i];
                // Scales go by character, while `i` counts letters, and spaces have none: in "a b"
                // the letter 1 has index 2.
                const auto scaled = letterScales.find(letter.index);
                if (scaled == letterScales.end()) {
                    painter.paint(letter.glyph, letter.origin);
                    continue;
                }
                const Vec2 middle{letter.advance / 2, kLetterMiddle * style.size};
                // The space's origin lies on the letter's middle, so scaling leaves that point in
                // place. At size 20 with an advance of 10 the middle is (5, 7); at scale 2 the
                // glyph, painted from (-5, -7), starts 5 further left and 7 lower than unscaled.
                const Transform own = Transform::placing(letter.origin + middle, 0, {scaled->second, scaled->second});
                GlyphPainter(list, *font, style.size, coat, transform * own, false).paint(letter.glyph, -middle);
            }
        }
    }
};

Label::Label(std::string text, TextStyle style) : state_(std::make_unique<State>()) {
    state_->text = std::move(text);
    // Must come before `style` is moved from, as the name is read from it.
    state_->font = FontCache::instance().find(style.font);
    state_->style = std::move(style);
    setAnchor(anchor::kMiddle);
    setColor(state_->style.color);
    setOpacity(state_->style.color.a);
    layOutAgain();
}

Label::~Label() = default;

const std::string& Label::text() const {
    return state_->text;
}

void Label::setText(std::string text) {
    if (text == state_->text) return;
    state_->text = std::move(text);
    // The scales belong to character indices, which now mean other characters.
    state_->letterScales.clear();
    layOutAgain();
}

float Label::fontSize() const {
    return state_->style.size;
}

void Label::setFontSize(float size) {
    if (std::exchange(state_->style.size, size) != size) layOutAgain();
}

void Label::setBox(Size box) {
    if (std::exchange(state_->box, box) != box) layOutAgain();
}

int Label::lineCount() const {
    return static_cast<int>(state_->layout.lines.size());
}

void Label::setOutline(Color color, float width) {
    state_->outline = {.color = color, .outline = width};
    changed();
}

void Label::setShadow(Color color, Vec2 offset) {
    state_->shadow = {.color = color, .offset = offset};
    changed();
}

void Label::setGlow(Color color) {
    state_->glow = color;
    changed();
}

void Label::setLetterScale(int index, float scale) {
    const auto& letters = state_->layout.letters;
    // The binary search relies on the letters being in ascending order of their character index.
    if (scale == letterScale(index) || !std::ranges::binary_search(letters, index, {}, &TextLayout::Letter::index))
        return;
    // Keeps scales of 1 out of the map, so that such a letter goes back to the shared painter.
    if (scale == 1) {
        state_->letterScales.erase(index);
    } else {
        state_->letterScales[index] = scale;
    }
    changed();
}

float Label::letterScale(int index) const {
    const auto scaled = state_->letterScales.find(index);
    return scaled == state_->letterScales.end() ? 1 : scaled->second;
}

float Label::cursorOffset(int index) const {
    const std::vector<float>& cursors = state_->layout.cursors;
    // There is at least one cursor, even without text or font, so the upper bound is never below
    // 0. An index out of range gives the nearest end.
    return cursors[std::clamp(index, 0, static_cast<int>(cursors.size()) - 1)];
}

void Label::layOutAgain() {
    State& state = *state_;
    const bool canShow = state.font && state.style.size > 0;
    state.layout = canShow ? layOut(state.text, *state.font, state.style, state.box) : TextLayout{.size = state.box};
    // The base version is named because the label's own `setSize` would take this result for a
    // box, and the text would no longer size itself.
    Node::setSize(state.layout.size);
    changed();
}

void Label::draw(DrawList& list, const Transform& transform, Color tint) {
    State& state = *state_;
    if (state.layout.letters.empty() || tint.a == 0) return;
    const bool steady = state.scaleWatch.isSteady(list.pointsToPixels() * transform);
    // The last frame of an animation does not know that it is the last: one more sharpens the text.
    if (!steady) changed();

    // The coats take the node's opacity but not its colour, which is for the letters alone.
    const auto faded = [&](Color color) { return color * kWhite.withAlpha(tint.a); };
    const float em = state.style.size;
    const float outline = state.outline.outline;
    // From back to front, as later coats cover earlier ones. With an outline of 2 at size 20, the
    // glow is 2 + 0.6 wide and blurred by 1.
    state.paint(list, transform, {faded(state.glow), {}, outline + kGlowWidth * em, kGlowBlur * em}, steady);
    state.paint(list, transform, {faded(state.shadow.color), state.shadow.offset, outline}, steady);
    state.paint(list, transform, {faded(state.outline.color), {}, outline}, steady);
    state.paint(list, transform, {tint}, steady);
}

}  // namespace engine
