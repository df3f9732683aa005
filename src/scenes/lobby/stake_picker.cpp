/*
 * Shows the chosen stake with a coin, above a slider whose positions are steps of a StakeRange.
 * The slider is the one holder of the choice: stake() turns its position into coins, and
 * bidSliderEvent writes the result to the label. The layout keeps the label and the coin centred
 * as a pair, using a width measured once in the constructor.
 */
#include "scenes/lobby/stake_picker.h"

#include <algorithm>

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

std::unique_ptr<Slider> stakeSlider() {
    return std::make_unique<Slider>(
        SliderPictures{file("room_bet_bar.png"), file("room_bet_bar2.png"), file("room_bet_bar3.png")});
}

}  // namespace

// The label first holds the largest stake, so that stakeTextWidth_, initialised last, can measure
// it and add a tenth; the body then writes the real starting stake. The slider has to exist before
// the two bounds, since addBound asks whether it is visible.
StakePicker::StakePicker(StakeRange range)
    : BetSection("betLayer", {visibleSize().width, 0}, 0.2f, {}),
      range_(range),
      background_(add(sprite(frame("room_bet_bg.png")))),
      title_(add(label(localize("BT_BET"), heavy(30, kBetTitleColor)))),
      panel_(add(sprite(frame("room_bet_panel.png")))),
      stakeLabel_(add(label(moneyFormat::money(range.largest()), heavy(55, kBetValueColor)),
                      {.name = "lblStake", .anchor = anchor::kRight})),
      coin_(add(sprite(frame("gold.png")), {.anchor = anchor::kRight, .z = 3})),
      slider_(add(stakeSlider(), {.name = "bidSlider", .visible = range.steps() > 0})),
      smallest_(addBound(range.smallest(), "MIN")),
      largest_(addBound(range.largest(), "MAX")),
      stakeTextWidth_(static_cast<int>(1.1f * stakeLabel_->size().width)) {
    // A room with a single stake has 0 steps. The slider is hidden then but still gets a maximum
    // of 1, and stakeAt returns the smallest stake whatever its position.
    slider_->setMaxPercent(std::max(range.steps(), 1));
    slider_->onChange([this] { bidSliderEvent(); });
    stakeLabel_->setText(moneyFormat::money(stake()));
    centreContent();
}

StakePicker::Bound StakePicker::addBound(int stake, const char* captionKey) {
    constexpr Color kBrown{172, 103, 72};
    // The figures at the ends make sense only beside the slider, so they are hidden along with it.
    const Placement withSlider{.visible = slider_->isVisible()};
    return {add(label(moneyFormat::BytesToSize(stake), heavy(26, kBrown)), withSlider),
            add(label(localize(captionKey), heavy(22, kBrown)), withSlider)};
}

void StakePicker::Bound::put(Vec2 at) const {
    value->setPosition(at);
    caption->setPosition(at - Vec2{0, 25});
}

void StakePicker::bidSliderEvent() {
    SoundManager::playSound(SoundNames::gold);
    stakeLabel_->setText(moneyFormat::money(stake()));
}

void StakePicker::layOutContent(float w, float h) {
    using nodeutils::glideToWidth, nodeutils::put;
    const bool landscape = w > h;
    const float centre = w / 2;
    const float stakeRow = (landscape ? 0.68f : 0.65f) * h;
    // Half of the text's room plus 80 for the coin and the gap. With a text width of 200 this is
    // 140: the coin ends 140 right of the centre, and the text ends 80 before that and has room
    // back to 140 left of the centre.
    const int halfPair = (stakeTextWidth_ + 80) / 2;
    const float coinEnd = centre + static_cast<float>(halfPair);
    // The height limits the slider on a wide, low screen: at 1000 by 500 it is min(450, 400) = 400
    // wide.
    const float sliderWidth = landscape ? std::min(0.45f * w, 0.8f * h) : 0.8f * w;
    const Vec2 bounds{centre, landscape ? 0.48f * h : 0.57f * h - 48};
    // In landscape the bounds stand 30 beyond the slider's half width; in portrait their distance
    // is fixed.
    const Vec2 toBound{landscape ? sliderWidth / 2 + 30 : 190, 0};

    // In landscape there is no room for the background, which leaves by the top.
    // clang-format off
    glide(background_,    {centre, landscape ? 2 * h : 0.62f * h - 20},  landscape ? Size{0.6 * w, 205} : Size{0.95 * w, 280});
    put(title_,           {centre, stakeRow + 60});
    glide(panel_,         {centre, stakeRow},                            {(landscape ? 0.55 : 0.8) * w, 75});
    put(stakeLabel_,      {coinEnd - 80, stakeRow});
    glide(coin_,          {coinEnd, stakeRow},                           {60, 62});
    glideToWidth(slider_, {centre + 10, (landscape ? 0.55 : 0.57) * h},  sliderWidth);
    // clang-format on
    smallest_.put(bounds - toBound);
    largest_.put(bounds + toBound);
}

}  // namespace spades
