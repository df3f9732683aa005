/*
 * Turns the place of a finger along the bar into a whole percent, and draws the bar, the progress
 * and the thumb from that percent. `follow` goes through `setPercent`, which clamps and redraws,
 * and then calls the callback itself if the value differs. Touch area and thumb are worked out in
 * the slider's own points from its transform to the screen.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// In points of the screen, however the slider is scaled.
constexpr float kLeastTouchHeight = 44;
constexpr float kLeastTouchOverhang = 16;
constexpr float kHeldThumbScale = 1.12f;

}  // namespace

Slider::Slider(const SliderPictures& pictures) {
    bar_.load(pictures.bar);
    if (pictures.thumb) thumb_.load(*pictures.thumb);
    if (pictures.progress) progress_.load(*pictures.progress);
    Node::setSize(bar_.size());
    takeTouches();
}

void Slider::setPercent(int percent) {
    const int clamped = std::clamp(percent, 0, maxPercent_);
    if (clamped == percent_) return;
    percent_ = clamped;
    changed();
}

void Slider::setMaxPercent(int maxPercent) {
    if (maxPercent == maxPercent_) return;
    // Never negative, as the clamp in `setPercent` needs a maximum of at least 0. Lowering it from
    // 100 to 50 takes a percent of 80 to 50.
    maxPercent_ = std::max(maxPercent, 0);
    setPercent(percent_);
    // Even an unchanged percent now lies elsewhere on the bar.
    changed();
}

// Undoes an uneven stretch: on a slider scaled by 2 across and 1 upwards, a thumb 40 wide becomes
// 20 here and is 40 again on the screen.
Size Slider::thumbSize(const Transform& transform) const {
    const float across = transform.xAxis.length();
    if (across <= 0) return {};
    return {thumb_.size().width * transform.yAxis.length() / across, thumb_.size().height};
}

bool Slider::isHit(Vec2 screenPoint) const {
    const Transform transform = toScreen();
    const float overhang = std::max(thumbSize(transform).width / 2, kLeastTouchOverhang / transform.xAxis.length());
    // The least sizes are divided by the scale, since the rectangle is in the slider's points: at
    // half scale, 44 points of the screen are 88 here.
    const float height = std::max({size().height, thumb_.size().height, kLeastTouchHeight / transform.yAxis.length()});
    return Rect::around(size().middle(), {size().width + 2 * overhang, height})
        .contains(transform.inverse().apply(screenPoint));
}

void Slider::follow(TouchPhase phase, const Touch& touch) {
    // Comes before the return below, so that a cancelled touch also lets the thumb shrink back.
    if (const bool held = phase == TouchPhase::began || phase == TouchPhase::moved; held != held_) {
        held_ = held;
        changed();
    }
    if (phase == TouchPhase::cancelled || !isEnabled() || size().width <= 0) return;

    // A finger beyond either end counts as at that end.
    const float share = std::clamp(toScreen().inverse().apply(touch.location).x / size().width, 0.0f, 1.0f);
    const int before = percent_;
    // Rounded to the nearest: a quarter of the way with a maximum of 5 is 1.25, and gives 1.
    setPercent(static_cast<int>(std::lround(share * static_cast<double>(maxPercent_))));
    if (percent_ != before && onChange_) onChange_();
}

void Slider::draw(DrawList& list, const Transform& transform, Color tint) {
    const float share = maxPercent_ == 0 ? 0 : static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    const float reach = size().width * share;

    bar_.draw(list, transform, {{}, size()}, tint);
    if (progress_.get() && share > 0) {
        // Cut off rather than squeezed, so that its rounded end keeps its shape.
        Picture part = *progress_.get();
        // At 25 percent of a bar 200 wide, a quarter of the picture's width fills 50 points.
        part.pixels.size.width *= share;
        // Keeps the progress as high in relation to the bar as their pictures are: 10 to 20 gives
        // 20 on a slider 40 high.
        const float height = bar_.get() ? size().height * progress_.size().height / bar_.size().height : size().height;
        list.addPicture(part, transform, Rect::around({reach / 2, size().height / 2}, {reach, height}), tint);
    }
    const Size thumb = thumbSize(transform) * (held_ ? kHeldThumbScale : 1);
    thumb_.draw(list, transform, Rect::around({reach, size().height / 2}, thumb), tint);
}

}  // namespace engine
