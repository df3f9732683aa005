#pragma once

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"

// The switches and sliders that the options screen and the table's settings have in common.
namespace spades {

/// An option with two states, and the keys of the texts that explain each.
struct SwitchOption {
    bool (*isOn)();
    void (*set)(bool on);
    const char* descriptionOn = nullptr;
    const char* descriptionOff = nullptr;
};

extern const SwitchOption kSoundOption;
extern const SwitchOption kDoubleTapOption;
extern const SwitchOption kHintOption;
extern const SwitchOption kAnimationsOption;

/// Whether the player has been drawn for automatic hints, and so may switch them off.
[[nodiscard]] bool offersHintOption();

/// Shows an option. It takes no touch: its screen tests it when one ends, so that a drag over it can still scroll.
class OptionSwitch final : public engine::Sprite {
public:
    explicit OptionSwitch(const SwitchOption& option);

    /// Has `description` explain the state from now on.
    void describeIn(engine::Label* description);
    /// Clicks, and stores and shows the other state.
    void flip();
    /// Shows what is stored.
    void refresh();

private:
    SwitchOption option_;
    engine::Handle<engine::Label> description_;
};

/// An option that a slider steps through.
struct SliderOption {
    const char* thumb;
    int steps;
    int (*storedStep)();
    void (*set)(int step);
    std::string (*text)(int step);
};

extern const SliderOption kGameSpeedOption;
/// Setting it also changes the frame rate at once.
extern const SliderOption kFrameRateOption;

/// Clicks and stores at each new step, and keeps `valueLabel` up to date.
class OptionSlider final : public engine::Slider {
public:
    /// `filled` lights the bar up to the thumb; `onSet` is called after each new value has been stored.
    OptionSlider(const SliderOption& option, engine::Label* valueLabel, bool filled, std::function<void()> onSet = {});
};

}  // namespace spades
