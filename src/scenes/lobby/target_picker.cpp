/*
 * Offers the match targets as a row of buttons and explains the chosen one in a line of text. A
 * press only reports its target through the callback; the lit button and the text change when show
 * is called. The options are built once from a table and kept with their offsets, so that show and
 * layOutContent can both run through the same list.
 */
#include "scenes/lobby/target_picker.h"

#include <array>

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

// Each target with its distance from the middle of the row. The buttons are laid out 110 wide, so
// these distances leave gaps of 8, 4 and 8 between them.
constexpr std::array<std::pair<int, float>, 4> kTargetOffsets{{{Settings::kTarget150, -175},
                                                               {Settings::kTarget200, -57},
                                                               {Settings::kTarget350, 57},
                                                               {Settings::kTarget500, 175}}};

PictureName buttonPicture(bool chosen) {
    return frame(chosen ? "room_score_button2.png" : "room_score_button1.png");
}

}  // namespace

// Every button starts with the unchosen picture and the description starts empty; show has to be
// called before a choice can be seen.
TargetPicker::TargetPicker(const std::function<void(int target)>& onChosen)
    : BetSection("scoreLayer", {visibleSize().width, 0}, 0.3f, {}),
      background_(add(sprite(frame("room_score_bg.png")))),
      title_(add(label(localize("BT_SCORE"), heavy(30, kBetTitleColor)))),
      panel_(add(sprite(frame("room_bet_panel.png")))),
      description_(add(label("", centered(regular(22, kBetValueColor))), {.name = "lblTarget"})) {
    for (const auto& [target, offset] : kTargetOffsets) {
        const std::string number = std::to_string(target);
        // Holds copies of the callback and the target, because the button calls it long after the
        // loop and the constructor's argument are gone.
        const auto choose = [onChosen, chosen = target] { onChosen(chosen); };
        options_.push_back({target, offset, add(button(buttonPicture(false), choose), {.name = "btnTarget" + number}),
                            add(label(number, centered(heavy(32)))),
                            add(label(localize("POINTS_L"), centered(heavy(19))))});
    }
    centreContent();
}

void TargetPicker::show(int target, bool solo) {
    description_->setText(
        Localization::localize(solo ? "MM_GAME_DESC_SINGLE" : "MM_GAME_DESC", std::to_string(target)));
    for (const Option& option : options_) {
        const bool chosen = option.target == target;
        // Dark ink goes with the chosen picture and pale ink with the other; the number and the
        // caption below it change together.
        const Color ink = chosen ? Color{79, 39, 30} : Color{234, 254, 255};
        if (option.button) option.button->setPicture(buttonPicture(chosen));
        option.value->setColor(ink);
        option.caption->setColor(ink);
    }
}

void TargetPicker::layOutContent(float w, float h) {
    using nodeutils::put;
    const bool landscape = w > h;
    const float centre = w / 2;
    const float row = (landscape ? 0.32f : 0.35f) * h;
    // The number stands a little above the button's middle to leave room for the caption. In
    // landscape with h = 600 the button is at 192 and the number at 210.
    const float valueRow = (landscape ? 0.35f : 0.37f) * h;

    description_->setLineWidth(w);
    // clang-format off
    glide(background_, {centre, landscape ? 2 * h : row},     {0.95 * w, 200});
    put(title_,        {centre, row + 80});
    glide(panel_,      {centre, row},                         {(landscape ? 0.55 : 0.8) * w, 80});
    put(description_,  {centre, row - (landscape ? 65 : 75)});
    for (const Option& option : options_) {
        const float x = centre + option.offset;
        glide(option.button, {x, row}, {110, 110});
        put(option.value,    {x, valueRow});
        // Measured from the number's own height, so the caption keeps its place under it if the
        // font's height differs.
        put(option.caption,  {x, valueRow - 0.7f * option.value->size().height});
    }
    // clang-format on
}

}  // namespace spades
