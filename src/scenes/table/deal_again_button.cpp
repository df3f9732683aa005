/*
 * Shows a captioned button with a video icon at the bottom right of the screen. `arrange` serves
 * both the first placement and later changes of layout, and works everything out from the button's
 * width, which depends on language and orientation.
 */
#include "scenes/table/deal_again_button.h"

#include "engine/core/platform.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/rewarded_video.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

/// Each language's caption has its own length.
float buttonWidth(bool landscape) {
    const std::string& language = platform().device.language;
    float width = language == "fr" || language == "pt" || language == "de" ? 125 : 113;
    if (language == "tr" || language == "en") width *= landscape ? 1.25f : 1.1f;
    // English in landscape gives 113 * 1.25 * 2.8 / 2.88, about 137; in portrait, about 121.
    return width * 2.8f / 2.88f;
}

}  // namespace

DealAgainButton::DealAgainButton(const TableGeometry& table, std::function<void()> onTap)
    : button_(add(button(frame("blue_button.png"), std::move(onTap)), {.name = "dealAgainButton"})),
      caption_(
          add(label(localize("GB_SELECTTHREECARDS_DEALAGAIN_VIDEO"), centered(heavy(14))), {.name = "dealAgainLabel"})),
      icon_(add(sprite(frame("video_icon.png")),
                {.name = "dealAgainIcon", .anchor = anchor::kLeft, .scaledTo = {400.0 / 9, 40}})) {
    // Lets the dimming in `showVideoAvailable` reach the button, caption and icon.
    setCascades(true);
    // Not animated, as the button has no earlier place to glide from.
    arrange(table, false);
}

void DealAgainButton::arrange(const TableGeometry& table, bool animated) {
    const float width = buttonWidth(table.isLandscape());
    // Half a width in from the right, so the button ends flush with the screen's edge.
    const Vec2 middle{table.screen.width - width / 2, 33};
    if (button_) button_->scaleTo({width, 70});
    if (animated) {
        glide(button_, middle);
    } else if (button_) {
        button_->setPosition(middle);
    }
    caption_->setPosition(middle + Vec2{23, 2});
    // Its left edge lies 15 inside the button's; the caption is moved right to make room.
    if (icon_) icon_->setPosition(middle + Vec2{15 - width / 2, 0});
    // Asked afresh at each layout, so the dimming may change along with it.
    showVideoAvailable(RewardedVideo::canBeOffered());
}

}  // namespace spades
