#pragma once

#include "scenes/profile/option_rules.h"

namespace spades {

/// The kinds of row that the options are made of. A row is added at its depth: how far its middle lies below the list's
/// top in portrait. The nodes belong to `list`; a control is named after its caption's key, and a choice has its index
/// appended.
class OptionList {
public:
    explicit OptionList(engine::Node& list) : list_(list) {}

    void addHeader(float depth, const char* key);
    void addCaption(float depth, const char* key);
    void addSeparator(float depth);
    /// A description lies 50 lower, and is `descriptionInset` narrower than the screen.
    void addSwitch(float depth, const char* key, const SwitchOption& option, float descriptionInset = 0);
    /// The buttons are stacked 55 apart.
    void addChoices(float depth, const char* key, const ChoiceOption& option, float captionDrop = 0);
    void addButton(float depth, const char* key, const char* picture, void (*action)());
    /// Each returns its slider.
    engine::Slider* addSpeedSlider(float depth);
    engine::Slider* addFrameRateSlider(float depth);

    /// Places the rows under `top`.
    void layOut(float top);
    /// Works the control under the touch, if any.
    void touchEnded(const engine::Touch& touch);
    /// Has every control show what is stored.
    void refresh();

private:
    /// A distance that follows the screen's width.
    struct Across {
        float fraction;
        float offset;
        [[nodiscard]] float of(float width) const { return fraction * width + offset; }
    };
    struct Control {
        engine::Node* node;
        std::function<void()> action;
    };

    engine::Label* addText(std::string text, const engine::TextStyle& style, engine::Vec2 anchor, Across x,
                           float depth);
    engine::Label* addDescription(float depth, float inset);
    void glideLater(engine::Node* node, Across x, float depth, engine::Size size);

    engine::Node& list_;
    std::vector<std::function<void(float width, float top)>> placers_;
    std::vector<std::function<void()>> refreshers_;
    std::vector<Control> controls_;
};

}  // namespace spades
