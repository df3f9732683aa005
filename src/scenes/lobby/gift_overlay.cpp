/*
 * Covers the screen with a shade and presents a gift that can be collected once or, if the caller
 * allows it, doubled for a video. create makes the overlay, and offer then adds the choices and
 * calls resize, which moves them from the middle to their columns. doubled_ decides between the
 * two layouts, and the video icon and hint exist only along with it.
 */
#include "scenes/lobby/gift_overlay.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::put;

namespace {

// The gaps keep the pictures over the shade and the choices' captions over their buttons.
constexpr float kShadeZ = 10000;
constexpr float kPictureZ = 10001;
constexpr float kCaptionZ = 10002;

constexpr Size kChest{301.4, 231};
constexpr Size kCoin{50, 55};
constexpr Size kVideoIcon{40, 40};

/// The French texts are the longest.
float inFrench(float scale) {
    return Localization::getLanguageCode() == kFrench ? scale : 1;
}

float hintSize() {
    switch (Localization::getLanguageCode()) {
        case kGerman: return 14;
        case kPortuguese: return 15;
        default: return 17;
    }
}

}  // namespace

std::unique_ptr<GiftOverlay> GiftOverlay::create() {
    auto chest = sprite(file("spades_pod_update-21.png"));
    // Without the chest picture there is no overlay, so the caller must be ready for null.
    return std::unique_ptr<GiftOverlay>(chest ? new GiftOverlay(std::move(chest)) : nullptr);
}

GiftOverlay::GiftOverlay(std::unique_ptr<Sprite> chest)
    : ColorLayer(kBlack.withAlpha(230)),
      celebration_(*this, kPictureZ),
      glow_(add(sprite(file("gold_effect_2.png")), {.at = spot(0.5f, 0.5f), .globalZ = kPictureZ})),
      chest_(add(std::move(chest), {.at = spot(0.5f, 0.65f), .scaledTo = kChest, .globalZ = kPictureZ})),
      title_(
          add(label(localize("DAILY_BONUS"), heavy(60, kPaleGold)), {.scale = inFrench(0.8f), .globalZ = kPictureZ})) {
    place({.name = kName, .globalZ = kShadeZ});
    onTouch({});
}

void GiftOverlay::offer(int amount, std::function<void()> onCollect, std::function<void()> onDouble) {
    single_ = addChoice("btnCollect", "RV_COLLECT", amount, std::move(onCollect));
    // An empty callback means that no doubling is offered, and resize then centres the single
    // choice.
    if (onDouble) {
        // Doubled as a floating-point number: 1,500,000,000 would overflow a 32-bit int when
        // multiplied by 2.
        doubled_ = addChoice("btnDouble", "DOUBLE", 2.0 * amount, std::move(onDouble));
        videoIcon_ = add(sprite(frame("video_icon.png")),
                         {.at = buttonSpot(0.5f), .scaledTo = kVideoIcon, .globalZ = kPictureZ});
        videoHint_ = add(label(localize("TRUX_WATCH_AD_GET_CHIPS"), heavy(hintSize(), kPaleGold)),
                         {.name = "lblDoubleHint", .anchor = anchor::kTop, .globalZ = kPictureZ});
    }
    resize();
}

// The result is filled by position, so the nodes must stay in the order of Choice's fields. The
// button starts with no width, and layOut later gives it its full size.
GiftOverlay::Choice GiftOverlay::addChoice(const char* buttonName, const char* captionKey, double amount,
                                           std::function<void()> onTap) {
    // The choices spread from the middle, and the buttons unfold on the way.
    const Vec2 start = buttonSpot(0.5f);
    // clang-format off
    return {
        add(label(moneyFormat::BytesToSize(amount), heavy(40, {255, 176, 89})), {.globalZ = kPictureZ}),
        add(sprite(frame("gold.png")),                          {.at = start, .scaledTo = kCoin, .globalZ = kPictureZ}),
        add(button(frame("blue_button.png"), std::move(onTap)), {.name = buttonName, .at = start, .scaledTo = {0, 80}, .globalZ = kPictureZ}),
        add(label(localize(captionKey), heavy(25)),             {.at = start, .scale = inFrench(0.9f), .globalZ = kCaptionZ}),
    };
    // clang-format on
}

Size GiftOverlay::buttonSize() const {
    // The shorter side sets the width, so rotating the screen does not change it: 600 by 800 gives
    // 270 either way.
    return {0.45f * std::min(size().width, size().height), 80};
}

void GiftOverlay::resize() {
    // Must come first, as the button size and the choice of rows are worked out from the overlay's
    // own size.
    setSize(visibleSize());
    const float w = size().width;
    const bool landscape = size().isLandscape();

    celebration_.placeRays(spot(0.5f, 0.65f), w * (landscape ? 0.8f : 1.5f));
    celebration_.placeSparks(spot(0.5f, 1.5f));
    glide(glow_, spot(0.5f, 0.5f), {w, w});
    glide(chest_, spot(0.5f, 0.65f), kChest);
    put(title_, spot(0.5f, landscape ? 0.33f : 0.35f));

    if (!doubled_) {
        layOut(single_, landscape ? Columns{0.45f, 0.57f, 0.5f} : Columns{0.43f, 0.62f, 0.5f});
        return;
    }
    layOut(single_, {0.2f, landscape ? 0.3f : 0.35f, 0.25f});
    layOut(*doubled_, {0.7f, landscape ? 0.8f : 0.85f, 0.75f});
    // Has to follow the layout of the doubled choice, whose caption it may move again, and must
    // name the same column, 0.75.
    layOutVideoSigns(buttonSpot(0.75f));
}

void GiftOverlay::layOutVideoSigns(Vec2 buttonMiddle) const {
    // Sits 37 inside the button's left edge: a button 270 wide puts it 98 left of the middle.
    glide(videoIcon_, buttonMiddle + Vec2{37 - buttonSize().width / 2, 0}, kVideoIcon);
    const Vec2 below = buttonMiddle - Vec2{0, 45};
    // The hint hangs from its top edge, 5 below a button 80 high. With the button's middle at 60
    // that edge is at 15, so a hint 20 high does not fit.
    if (below.y >= videoHint_->size().height) return put(videoHint_, below);

    // The screen ends under the button, so the hint shares it with the caption.
    glide(doubled_->caption, buttonMiddle + Vec2{0, 12});
    // The hint's top goes just under the middle, below the caption that was raised by 12.
    put(videoHint_, buttonMiddle - Vec2{0, 1});
}

void GiftOverlay::layOut(const Choice& choice, Columns columns) const {
    // A share of the overlay's height, shared by the amount and its coin so that they stay in one
    // row.
    const float amountRow = size().isLandscape() ? 0.2f : 0.25f;
    put(choice.amount, spot(columns.amount, amountRow));
    glide(choice.coin, spot(columns.coin, amountRow), kCoin);
    glide(choice.button, buttonSpot(columns.button), buttonSize());
    glide(choice.caption, buttonSpot(columns.button));
}

}  // namespace spades
