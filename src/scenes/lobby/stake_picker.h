#pragma once

#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "scenes/lobby/bet_section.h"
#include "scenes/lobby/stakes.h"

namespace spades {

/// The stake, "lblStake", over the slider that chooses it, "bidSlider". It starts at the smallest stake; with nothing
/// to choose, the slider is hidden.
class StakePicker final : public BetSection {
public:
    explicit StakePicker(StakeRange range);

    [[nodiscard]] int stake() const { return range_.stakeAt(slider_->percent()); }

private:
    /// One end of the slider.
    struct Bound {
        engine::Label* value;
        engine::Label* caption;

        void put(engine::Vec2 at) const;
    };

    Bound addBound(int stake, const char* captionKey);
    void bidSliderEvent();
    void layOutContent(float w, float h) override;

    StakeRange range_;
    engine::Node* background_;
    engine::Node* title_;
    engine::Node* panel_;
    engine::Label* stakeLabel_;
    engine::Node* coin_;
    engine::Slider* slider_;
    Bound smallest_;
    Bound largest_;
    /// Room for the widest stake, so that the coin beside it stands still.
    int stakeTextWidth_;
};

}  // namespace spades
