#pragma once

#include <optional>

#include "engine/scene/held_picture.h"
#include "engine/ui/widget.h"

namespace engine {

struct SliderPictures {
    /// Gives the slider its size.
    PictureName bar;
    /// Centred on the value. It is scaled with the slider's height alone, so that it keeps its proportions.
    std::optional<PictureName> thumb;
    /// Over the bar, from its left end to the value.
    std::optional<PictureName> progress;
};

/// Picks a whole number, its percent, from 0 to a maximum. A drag begun on it never scrolls a list.
class Slider : public Widget {
public:
    explicit Slider(const SliderPictures& pictures);

    [[nodiscard]] int percent() const { return percent_; }
    /// Clamped, and not reported.
    void setPercent(int percent);
    /// 100 at first.
    void setMaxPercent(int maxPercent);

    /// Called when the finger has changed the percent.
    void onChange(std::function<void()> callback) { onChange_ = std::move(callback); }

protected:
    [[nodiscard]] bool isHit(Vec2 screenPoint) const override;
    void follow(TouchPhase phase, const Touch& touch) override;
    [[nodiscard]] bool keepsDrags() const override { return true; }
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    /// In the slider's own points, which `transform` takes to the screen.
    [[nodiscard]] Size thumbSize(const Transform& transform) const;

    HeldPicture bar_;
    HeldPicture thumb_;
    HeldPicture progress_;
    std::function<void()> onChange_;
    int percent_ = 0;
    int maxPercent_ = 100;
    bool held_ = false;
};

}  // namespace engine
