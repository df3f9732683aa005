/*
 * Shows a `ConfirmBox` on a dark layer, with one button or, when a video can be offered, two. The
 * buttons and the back key all end in `answer`, which passes the choice to the owner and removes
 * the layer.
 */
#include "views/coins_short_box.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/rewarded_video.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

struct FontSizes {
    float caption;
    float smallPrint;
};

FontSizes fontSizes() {
    switch (Localization::getLanguageCode()) {
        case kGerman: return {25, 14};
        case kPortuguese: return {22, 15};
        default: return {30, 17};
    }
}

}  // namespace

CoinsShortBox::CoinsShortBox(const Style& style, std::function<void(Answer)> onAnswer)
    : ColorLayer(kBlack.withAlpha(170)), onAnswer_(std::move(onAnswer)) {
    // Asked once, so that the green button and the small print below agree.
    const bool videoOffered = RewardedVideo::canBeOffered();
    std::vector<ConfirmBox::Choice> choices{{"Ok", "button.png", "TRUX_OKEY", [this] { answer(Answer::ok); }}};
    if (videoOffered) {
        choices.push_back({"Watch", "green_button.png", "TRUX_GET_CHIPS", [this] { answer(Answer::watch); }});
    }

    const ConfirmBox::Style look{.captionSize = fontSizes().caption, .tall = style.explainsVideo};
    messageBox_ =
        add(std::make_unique<ConfirmBox>(localize(style.textKey), std::move(choices), look), {.name = "messageBox"});
    if (videoOffered && style.explainsVideo) {
        smallPrint_ = messageBox_->add(label(localize("TRUX_WATCH_AD_GET_CHIPS"), heavy(fontSizes().smallPrint)));
    }
    layOut(false);
    onBackKey([this] {
        answer(Answer::backKey);
        return true;
    });
}

// With a shorter side of 640 the taller box is 416 high and the lower one 384, so the taller one's
// corner ends 16 points higher than `layOut` alone would put it.
void CoinsShortBox::resize() {
    layOut(true);
    // From now on even the taller box stands where the lower one would.
    glide(messageBox_, ConfirmBox::cornerOn(size(), false));
}

void CoinsShortBox::layOut(bool animated) {
    setSize(visibleSize());
    messageBox_->layOut(size(), animated);
    // Place 1 is that of the green button, the second choice.
    nodeutils::put(smallPrint_, messageBox_->buttonPlace(1) - Vec2{0, 7});
}

// The removal comes last, because `onAnswer_` is a member of the box and must not be called once
// the box is gone.
void CoinsShortBox::answer(Answer given) {
    playClick();
    onAnswer_(given);
    remove();
}

}  // namespace spades
