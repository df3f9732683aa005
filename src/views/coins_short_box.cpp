#include "views/coins_short_box.h"

#include <algorithm>

#include "engine/ui/button.h"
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

Size boxSize(bool tall) {
    const float shorterSide = std::min(visibleSize().width, visibleSize().height);
    return {0.9f * shorterSide, (tall ? 0.65f : 0.6f) * shorterSide};
}

Vec2 cornerFor(Size box) {
    return visibleSize().middle() - box.middle() - Vec2{0, 10};
}

}  // namespace

CoinsShortBox::CoinsShortBox(const Style& style, std::function<void(Answer)> onAnswer)
    : ColorLayer(kBlack.withAlpha(170)),
      style_(style),
      onAnswer_(std::move(onAnswer)),
      videoOffered_(RewardedVideo::canBeOffered()) {
    const Size box = boxSize(style_.explainsVideo);
    messageBox_ = add(node(), {.name = "messageBox", .at = cornerFor(box), .size = box});
    fillBox();
    onBackKey([this] {
        answer(Answer::backKey);
        return true;
    });
}

// From now on even the taller box stands where the lower one would.
void CoinsShortBox::resize() {
    setSize(visibleSize());
    messageBox_->setSize(boxSize(false));
    glide(messageBox_, cornerFor(messageBox_->size()));
    messageBox_->removeAllChildren();
    fillBox();
}

void CoinsShortBox::fillBox() {
    const auto [w, h] = boxSize(style_.explainsVideo);
    const float buttonY = 30 + (style_.explainsVideo ? h / 12 : 0);
    const float okX = videoOffered_ ? 0.05f * w + 105 : w / 2;
    const float watchX = 0.95f * w - 105;

    messageBox_->add(sprite(frame("popup_sm.png")), {.anchor = anchor::kBottomLeft, .scaledTo = {w, h}});
    messageBox_->add(sprite(frame("popup_txt_bg.png")),
                     {.anchor = anchor::kTop, .at = {w / 2, 0.9f * h}, .scaledTo = {0.9f * w, h / 2}});
    messageBox_->add(label(localize(style_.textKey), centered(heavy(25, kCream))),
                     {.name = "lblMessage", .at = {w / 2, 0.65f * h}, .size = {0.9f * w - 20, h / 2}});
    addButton("btnOk", "button.png", "TRUX_OKEY", {okX, buttonY}, Answer::ok);
    if (!videoOffered_) return;

    addButton("btnWatch", "green_button.png", "TRUX_GET_CHIPS", {watchX, buttonY}, Answer::watch);
    if (style_.explainsVideo) {
        messageBox_->add(label(localize("TRUX_WATCH_AD_GET_CHIPS"), heavy(fontSizes().smallPrint)),
                         {.at = {watchX, buttonY - 7}});
    }
}

void CoinsShortBox::addButton(const char* name, const char* picture, const char* captionKey, Vec2 bottom,
                              Answer meaning) {
    messageBox_->add(button(frame(picture), [this, meaning] { answer(meaning); }),
                     {.name = name, .anchor = anchor::kBottom, .at = bottom, .scaledTo = {210, 80}});
    messageBox_->add(label(localize(captionKey), heavy(fontSizes().caption)), {.at = bottom + Vec2{0, 40}});
}

void CoinsShortBox::answer(Answer given) {
    playClick();
    onAnswer_(given);
    remove();
}

}  // namespace spades
