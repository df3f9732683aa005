/*
 * Binds each option's stored setting to a control that shows and changes it. The option constants
 * hold plain functions that read and write the settings, while the switch and the slider know
 * nothing of what they change. Both controls click, store the new value and then update their
 * texts.
 */
#include "views/option_controls.h"

#include "engine/stage.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "services/sound_manager.h"

namespace spades {
namespace {

using namespace engine;
using ThrowMode = Settings::enumSettingCardThrowMode;

// Slider steps count from 0, stored speeds from 3: step 0 stores 3 and step 4, the last, stores 7.
constexpr int kSlowestSpeed = 3;
constexpr int kLowestFrameRate = 30;

void gameSpeedSliderEvent(int step) {
    settings().game_speed.set(kSlowestSpeed + step);
}

void animationIntervalSliderEvent(int step) {
    // Each step adds two frames per second, so steps 0 to 15 cover 30 to 60.
    const auto frameRate = static_cast<float>(kLowestFrameRate + 2 * step);
    // Despite its name the setting holds a rate; the stage is given the reciprocal, 1/60 for a
    // rate of 60.
    settings().animationInterval.set(frameRate);
    stage().setFrameInterval(1 / frameRate);
}

}  // namespace

const SwitchOption kSoundOption{[] { return keys::sound.get() != 0; },
                                [](bool on) {
                                    keys::sound.set(on ? 1 : 0);
                                    store().flush();
                                    SoundManager::toggleSound();
                                    // The click before the change was not heard if sound was off.
                                    playClick();
                                }};

// Any stored mode other than `tap` reads as on, but switching on stores `doubleTap`.
const SwitchOption kDoubleTapOption{
    [] { return settings().settingCardThrowMode() != ThrowMode::tap; },
    [](bool on) { settings().settingCardThrowMode(on ? ThrowMode::doubleTap : ThrowMode::tap); },
    "THROW_DESC_DOUBLE_TAP", "THROW_DESC_TAP"};

const SwitchOption kHintOption{[] { return settings().showhint.get(); }, [](bool on) { settings().showhint.set(on); },
                               "OPT_HINT_DESC", "OPT_HINT_DESC"};

const SwitchOption kAnimationsOption{[] { return settings().showanimations.get(); },
                                     [](bool on) { settings().showanimations.set(on); }, "OPT_ANIMATIONS_DESC",
                                     "OPT_ANIMATIONS_DESC"};

const SliderOption kGameSpeedOption{"room_bet_bar2.png", 4,
                                    [] { return settings().settingGameSpeed() - kSlowestSpeed; }, gameSpeedSliderEvent,
                                    [](int step) { return std::to_string(step + 1) + "x"; }};

// A stored rate of 45 gives 7.5, cut to step 7. The text runs from 0% at step 0 to 100% at step 15
// in two slopes that meet near the middle: step 10 reads 60%, step 11 reads 68%.
const SliderOption kFrameRateOption{
    "room_bet_bar5.png", 15,
    [] { return static_cast<int>((settings().animationInterval.get() - kLowestFrameRate) / 2); },
    animationIntervalSliderEvent, [](int step) { return std::to_string(step <= 10 ? 6 * step : 8 * step - 20) + "%"; }};

bool offersHintOption() {
    const int mode = settings().settingHintMode();
    return mode == 1 || mode == 3;
}

OptionSwitch::OptionSwitch(const SwitchOption& option) : option_(option) {
    refresh();
}

// Meant for options that have description keys; `kSoundOption` has none.
void OptionSwitch::describeIn(Label* description) {
    description_ = description;
    refresh();
}

// Starts from the stored state rather than from the picture, and `refresh` reads it back, so the
// two cannot drift apart.
void OptionSwitch::flip() {
    playClick();
    option_.set(!option_.isOn());
    refresh();
}

void OptionSwitch::refresh() {
    const bool on = option_.isOn();
    setPicture(file(on ? "option_on.png" : "option_off.png"));
    if (description_) description_->setText(localize(on ? option_.descriptionOn : option_.descriptionOff));
}

OptionSlider::OptionSlider(const SliderOption& option, Label* valueLabel, bool filled, std::function<void()> onSet)
    : Slider({file("room_bet_bar.png"), file(option.thumb),
              filled ? std::optional(file("room_bet_bar3.png")) : std::nullopt}) {
    // The slider's "percent" is a step number here, from 0 to `option.steps`. The range is set
    // before the position that has to fit in it.
    setMaxPercent(option.steps);
    setPercent(option.storedStep());
    valueLabel->setText(option.text(percent()));
    // Registered after the stored step has been set, so that building the slider neither clicks
    // nor stores. The option is captured by value, so the handler does not depend on the
    // constructor's reference.
    onChange([this, option, value = Handle(valueLabel), onSet = std::move(onSet)] {
        playClick();
        option.set(percent());
        if (value) value->setText(option.text(percent()));
        if (onSet) onSet();
    });
}

}  // namespace spades
