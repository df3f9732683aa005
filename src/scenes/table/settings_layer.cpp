/*
 * Builds the options as a scrolling list and places them afresh at every layout. The constructor
 * makes the nodes once and files the rows by their depth below the top; `layOut` turns those
 * depths into coordinates, which count upwards from the bottom of the list. A new switch row
 * therefore needs just a call in the constructor, while a row with a slider also needs lines of
 * its own in `layOut`. The switches and sliders are handed their option when they are made, and
 * this class keeps only the nodes.
 */
#include "scenes/table/settings_layer.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::arrange;
using nodeutils::put;

namespace {

constexpr Size kSwitchSize{80, 40};
constexpr float kLeftMargin = 30;
/// The rows down to this one have longer titles in French.
constexpr float kThrowRowDepth = 220;

/// The part of the screen that the list scrolls in.
Rect listArea(Size screen) {
    // The shape depends on the orientation: a screen of 1000 by 600 gives a list of 700 by 504,
    // while 600 by 1000 gives a square of 480, because both portrait sides come from the width.
    const auto [w, h] = screen;
    return Rect::around(screen.middle(), screen.isLandscape() ? Size{0.7f * w, 0.84f * h} : Size{0.8f * w, 0.8f * w});
}

}  // namespace

SettingsLayer::SettingsLayer(const TableContext& table, LayerSwitch& layers, Node* covered,
                             std::function<void()> setGameSpeed)
    : TableLayer(table, layers, covered),
      popUp_(add(sprite(frame("popup.png")), {.name = "imgPopup"})),
      list_(add(std::make_unique<ScrollView>(Direction::vertical), {.name = "scrollViewSettings"})) {
    list_->setBounces(true);
    closeButton_ =
        add(button(frame("close_button.png"), [this] { backToGameFromSetting(); }), {.name = "btnbackToGame"});

    // Where there is no hint option, the rows after it move up by 100 so that no gap is left: the
    // frame rate is at depth 420 instead of 520, and the rows take 550 instead of 650.
    const float hintRow = offersHintOption() ? 100 : 0;
    listHeight_ = 550 + hintRow;
    heading_ = addText("lblTitle", localize("OPT_SETTINGS"), heavy(35, {207, 109, 28}), anchor::kMiddle);
    addSwitchRow(80, "lblSound", "OPT_SOUND", "imgSound", kSoundOption);

    speedRow_ = addRow(150, "lblGameSpeed", "OPT_GP_SPEED");
    // Made before its slider, whose constructor takes the label.
    gameSpeedValueLabel_ = addText("gameSpeedValueLabel", "", heavy(20, kTan), anchor::kRight);
    gameSpeedSlider_ = list_->content().add(
        std::make_unique<OptionSlider>(kGameSpeedOption, gameSpeedValueLabel_, true, std::move(setGameSpeed)),
        {.name = "gameSpeedSlider"});

    addSwitchRow(kThrowRowDepth, "lblThrow", "OPTION_THROW", "throwSwitch", kDoubleTapOption);
    if (hintRow > 0) addSwitchRow(320, "lblCardHint", "OPT_HINT", "hintSwitch", kHintOption);
    addSwitchRow(320 + hintRow, "lblAnimations", "OPT_ANIMATIONS", "animationsSwitch", kAnimationsOption);

    frameRateRow_ = addRow(420 + hintRow, "frameRateCaptionLabel", "OPT_ANIM_INTERVAL_CAPTION");
    frameRateValueLabel_ = addText("frameRateValueLabel", "", heavy(26, kCream), anchor::kRight);
    frameRateSlider_ =
        list_->content().add(std::make_unique<OptionSlider>(kFrameRateOption, frameRateValueLabel_, true),
                             {.name = "animationIntervalSlider"});
    frameRateLowLabel_ =
        addText("frameRateLowLabel", localize("OPT_ANIM_INTERVAL_LOW"), heavy(16, kTan), anchor::kLeft);
    frameRateHighLabel_ =
        addText("frameRateHighLabel", localize("OPT_ANIM_INTERVAL_HIGH"), heavy(16, kTan), anchor::kRight);
    // Has to come last, because `layOut` places all the nodes made above.
    layOut(false);
}

void SettingsLayer::backToGameFromSetting() {
    table_.log("BACKTOGAMEFROMSETTING_BUTTON_CLICK");
    playClick();
    close();
}

// The text gets no position here. `pivot` settles which of its points `layOut` places later: with
// `kRight`, a value keeps its right edge however long it grows.
Label* SettingsLayer::addText(const char* name, const std::string& text, const TextStyle& style, Vec2 pivot) {
    return list_->content().add(label(text, style), {.name = name, .anchor = pivot});
}

SettingsLayer::Row SettingsLayer::addRow(float depth, const char* name, const char* key) {
    return {depth, addText(name, localize(key), heavy(35, kCream), anchor::kLeft)};
}

void SettingsLayer::addSwitchRow(float depth, const char* name, const char* key, const char* switchName,
                                 const SwitchOption& option) {
    Row row = addRow(depth, name, key);
    // As a widget of the list it is flipped neither by a drag nor where it has scrolled out of sight.
    Widget* toggle = list_->content().add(std::make_unique<Widget>(), {.size = kSwitchSize});
    OptionSwitch* picture = toggle->add(std::make_unique<OptionSwitch>(option),
                                        {.name = switchName, .at = kSwitchSize.middle(), .scaledTo = kSwitchSize});
    // The handler can hold the bare pointer because the picture is a child of the very widget that
    // is tapped.
    toggle->onTap([picture] { picture->flip(); });
    row.toggle = toggle;
    if (option.descriptionOn) {
        row.description = addText("description", "", heavy(16, kTan), anchor::kLeft);
        picture->describeIn(row.description);
    }
    // The row is copied here, so its toggle and description must be set by now.
    switchRows_.push_back(row);
}

void SettingsLayer::layOut(bool animated) {
    const auto [w, h] = size();
    const Rect area = listArea(size());
    const float seconds = animated ? kLayoutSeconds : 0;
    arrange(popUp_, size().middle(), isLandscape ? Size{0.7f * w, 0.95f * h} : Size{0.9f * w, 0.9f * w}, seconds);
    arrange(closeButton_, {area.right(), area.top()}, {65, 65}, seconds);

    const float W = area.size.width;
    list_->place({.at = area.origin, .size = area.size});
    // Has to precede the rows, since `layOutRow` reads the width back from the content.
    list_->setContentSize({W, listHeight_});
    // The rows stand on the bottom of the list: on a tablet, where the list is taller than they are, the room to spare
    // is at its top.
    const float top = listHeight_;
    // Low enough for the list not to clip an accent on a capital.
    put(heading_, {W / 2, top - 22});
    for (const Row& row : switchRows_) {
        arrange(row.toggle, {W - 65, top - row.depth}, seconds);
        // The switch is centred 65 from the right edge and is 80 wide, so its left edge is at W -
        // 105. With W = 700 that is 595, which leaves the title 595 - 30 - 8 = 557.
        layOutRow(row, W - 65 - kSwitchSize.width / 2);
    }

    const float speed = top - speedRow_.depth;
    // This row takes three lines: the title with its value, the slider 40 lower and the labels of
    // its ends 70 lower. With rows 550 high, they are at 130, 90 and 60.
    const float frameRate = top - frameRateRow_.depth;
    const Size frameRateBar = animated ? Size{W - (isLandscape ? 200.0f : 100.0f), 20} : Size{W - 100, 18};
    // clang-format off
    arrange(gameSpeedSlider_, {W - (isLandscape ? 100.0f : 80.0f),  speed}, {isLandscape ? 120 : 100, 35}, 0);
    // Must be in place before the title of the speed row is laid out, as that title's room ends
    // where this label begins.
    put(gameSpeedValueLabel_, {W - (isLandscape ? 180.0f : 150.0f), speed});
    put(frameRateValueLabel_, {W - 25,      frameRate});
    arrange(frameRateSlider_, {W / 2,       frameRate - 40}, frameRateBar, 0);
    put(frameRateLowLabel_,   {kLeftMargin, frameRate - 70});
    put(frameRateHighLabel_,  {W - 25,      frameRate - 70});
    // clang-format on
    layOutRow(speedRow_, gameSpeedValueLabel_->bounds().origin.x);
    // The value ends at W - 25, so this keeps a width of 70 free for it.
    layOutRow(frameRateRow_, W - 95);
    followScreen(animated);
}

void SettingsLayer::layOutRow(const Row& row, float controlsLeft) const {
    const float width = list_->content().size().width;
    const float y = listHeight_ - row.depth;
    const float scale = platform().device.language == "fr" && row.depth <= kThrowRowDepth ? 0.85f : 1;
    // A long title shrinks rather than run under its control.
    const float fitting = row.title->scaleFor({controlsLeft - kLeftMargin - 8, 0}).x;
    // The smaller factor wins: a French title that would fit at 0.9 is still drawn at 0.85, and
    // one that needs 0.7 gets 0.7.
    row.title->place({.at = {kLeftMargin, y}, .scale = std::min(scale, fitting)});
    if (row.description) row.description->place({.at = {kLeftMargin, y - 40}, .size = {width - kLeftMargin, 0}});
}

}  // namespace spades
