/*
 * Drives the sliders and the switch of the options and follows each change to where it must
 * arrive: the setting, the store or the stage, the text beside the control, and the sound. Sliders
 * are moved by taps at a share of their width, the switch by calling flip() directly. Sounds are
 * cleared before a change where they are checked, so what is found belongs to that change.
 */
#include "views/option_controls.h"

#include <gtest/gtest.h>

#include "engine/stage.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/text_styles.h"

namespace spades::test {
namespace {

using namespace engine;

/// A control of the options, alone on the profile screen, which has none of its own. A tap at a share of a slider's
/// width moves it there.
struct OptionControls : testing::Test, Harness {
    void SetUp() override {
        startAsRegular();
        open("ProfileScene");
    }

    // The label comes first, since the slider is given a pointer to write its value through. The
    // screen owns both.
    Slider& add(const SliderOption& option) {
        value = screen().add(label("", heavy(20)), {.name = "value"});
        return *screen().add(std::make_unique<OptionSlider>(option, value, true),
                             {.name = "slider", .at = {270, 480}, .scaledTo = {300, 40}});
    }
    // Uses the bounds on the screen, so the slider's scale is accounted for. Shares of 0 and 1 hit
    // its very ends.
    void tapAt(float share) {
        const Rect bar = screenBounds(*find("slider"));
        tap(Vec2{bar.left() + share * bar.size.width, bar.middle().y});
    }

    Label* value = nullptr;
};

TEST_F(OptionControls, TheGameSpeedGoesFromThreeToSevenAndReadsFromOneToFiveTimes) {
    Slider& slider = add(kGameSpeedOption);
    EXPECT_EQ(textOf("value"), "4x");
    // Four steps lie between five speeds, so a share of 0.25 is one step: speed 4, which reads
    // "2x", two less than the speed.
    for (const auto& [share, speed, text] :
         {std::tuple{0.0f, 3, "1x"}, {0.25f, 4, "2x"}, {0.5f, 5, "3x"}, {0.75f, 6, "4x"}, {1.0f, 7, "5x"}}) {
        sounds.clear();
        tapAt(share);
        EXPECT_EQ(settings().game_speed.get(), speed) << share;
        EXPECT_EQ(store().getInt("game_speed"), speed) << share;
        EXPECT_EQ(textOf("value"), text) << share;
        EXPECT_EQ(sounds.size(), 1U) << share;
    }
    // Counts steps here and not hundredths: the last tap left the slider at its fourth and final
    // step.
    EXPECT_EQ(slider.percent(), 4);
}

TEST_F(OptionControls, TheFrameRateGoesByTwosAndItsPercentageRisesFasterAboveFortyEight) {
    add(kFrameRateOption);
    // Both rules give 60 at step 10, so the label does not jump there; step 11 gives 88 - 20 = 68.
    // The steps are visited out of order, so the slider also has to move down and across the bend.
    EXPECT_EQ(textOf("value"), "0%");
    // p steps of 2 frames a second from 30; the label is 6 p up to 10 and 8 p - 20 above.
    for (const auto& [step, rate, text] : {std::tuple{15, 60, "100%"},
                                           {1, 32, "6%"},
                                           {10, 50, "60%"},
                                           {11, 52, "68%"},
                                           {14, 58, "92%"},
                                           {0, 30, "0%"},
                                           {5, 40, "30%"}}) {
        tapAt(static_cast<float>(step) / 15);
        EXPECT_EQ(settings().animationInterval.get(), static_cast<float>(rate)) << step;
        // The new rate has to reach the stage at once. The driver's own frames change length with
        // it, as it reads the same interval.
        EXPECT_FLOAT_EQ(stage().frameInterval(), 1.0f / static_cast<float>(rate)) << step;
        EXPECT_EQ(textOf("value"), text) << step;
    }
}

TEST_F(OptionControls, ASwitchClicksAndStoresAndShowsTheOtherStateWithItsDescription) {
    // Set before the switch is made, which takes its first picture from it.
    settings().settingCardThrowMode(Settings::enumSettingCardThrowMode::tap);
    auto* option = screen().add(std::make_unique<OptionSwitch>(kDoubleTapOption));
    option->describeIn(screen().add(label("", heavy(20)), {.name = "description"}));
    EXPECT_EQ(option->pictureName().name, "option_off.png");
    // The description has to be there as soon as the label is handed over, before any flip.
    EXPECT_EQ(textOf("description"), localize("THROW_DESC_TAP"));
    // Two flips, on and back off, so the second must restore the picture and text of the start.
    for (const auto& [stored, picture, description] :
         {std::tuple{2, "option_on.png", "THROW_DESC_DOUBLE_TAP"}, {1, "option_off.png", "THROW_DESC_TAP"}}) {
        sounds.clear();
        option->flip();
        EXPECT_EQ(sounds, std::vector<std::string>{"sounds/click.mp3"});
        EXPECT_EQ(store().getInt("throw"), stored);
        EXPECT_EQ(option->pictureName().name, picture);
        EXPECT_EQ(textOf("description"), localize(description));
    }
}

}  // namespace
}  // namespace spades::test
