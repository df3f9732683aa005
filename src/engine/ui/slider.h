#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

struct SliderPictures {
    /// Gives the slider its size.
    PictureName bar;
    /// At its own size, centred on the value.
    std::optional<PictureName> thumb;
    /// Over the bar, from its left end to the value.
    std::optional<PictureName> progress;
};

/// Picks a whole number, its percent, from 0 to a maximum. A drag begun on it never scrolls a list.
class Slider : public Widget {
public:
    explicit Slider(const SliderPictures& pictures);

    [[nodiscard]] int percent() const;
    /// Clamped, and not reported.
    void setPercent(int percent);
    [[nodiscard]] int maxPercent() const;
    /// 100 at first.
    void setMaxPercent(int maxPercent);

    /// Called when the finger has changed the percent.
    void onChange(std::function<void()> callback);
};

}  // namespace engine
