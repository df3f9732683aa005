/*
 * Builds a poster from sprites, labels and a button, and moves it by one elapsed time that
 * animate() advances. Time running out, the close button and the back key all lead to end(), which
 * reports the outcome and then takes the layer off the stage. refresh() works out every scale,
 * angle, place and bar length afresh from the elapsed time, so no frame depends on the one before.
 */
#include "host/desktop/java/ad_card.h"

#include <algorithm>
#include <utility>

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "views/text_styles.h"

namespace spades::desktop {
namespace {

using namespace engine;

/// Square, so that one layout serves both orientations. Places are measured from its middle.
constexpr Size kCard{500, 500};
constexpr Size kKey{56, 56};
constexpr Size kProgressBar{372, 8};
// The -186 is half of the bar's width of 372, so the two change together.
constexpr Vec2 kProgressStart{-186, -204};
constexpr Vec2 kPrizeAt{0, 5};
constexpr float kEntranceSeconds = 0.2f;

}  // namespace

AdCard::AdCard(const std::string& caption, std::function<void(bool)> onEnd)
    : ColorLayer({12, 4, 6, 230}), onEnd_(std::move(onEnd)) {
    setName("AdCard");
    onTouch({});
    onBackKey([this] {
        close();
        return true;
    });

    card_ = add(node());
    card_->add(sprite(file("ad_card.png")), {.scaledTo = kCard});
    rays_ = card_->add(sprite(file("ad_rays.png")), {.at = kPrizeAt, .scaledTo = {400, 400}});
    prize_ = card_->add(sprite(file("ad_prize.png")), {.scaledTo = {400, 280}});
    card_->add(label(caption, centered(heavy(30, kCream))), {.name = "caption", .at = {0, -163}});
    progress_ = card_->add(colorLayer({247, 207, 92}), {.at = kProgressStart});
    card_->add(sprite(file("ad_dial.png")), {.at = {-196, 196}, .scaledTo = kKey});
    countdown_ = card_->add(label("", centered(heavy(28, kCream))), {.name = "countdown", .at = {-196, 196}});
    card_->add(button(file("ad_close.png"), [this] { close(); }),
               {.name = "close", .at = {196, 196}, .scaledTo = kKey});

    // The countdown label starts out empty and the bar without a length, so both are set before
    // the first step.
    refresh();
    setAnimating(true);
}

void AdCard::animate(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ >= kSeconds) {
        end(true);
    } else {
        refresh();
    }
}

void AdCard::refresh() {
    // Every frame, since the window may be resized or turned at any time.
    setSize(visibleSize());
    card_->setPosition(size().middle());

    // Falls from 1 to 0 over the entrance. Squared, it lets the card grow fast and then settle:
    // the scale is 0.85 at 0 s, 0.9625 at 0.1 s and 1 from 0.2 s on.
    const float toGo = 1 - std::min(elapsed_ / kEntranceSeconds, 1.0f);
    card_->setScale(1 - 0.15f * toGo * toGo);
    if (rays_) rays_->setRotation(14 * elapsed_);
    if (prize_) prize_->setPosition(kPrizeAt + Vec2{0, 5 * std::sin(3 * elapsed_)});
    progress_->setSize({kProgressBar.width * elapsed_ / kSeconds, kProgressBar.height});
    // Rounded up, so 3 shows through the first second and 1 through the last. No 0 appears,
    // because animate() ends the card at that point instead of refreshing it.
    countdown_->setText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_))));
}

void AdCard::end(bool watched) {
    if (!onEnd_) return;
    // Emptied before the call, so that a close() from inside the callback finds nothing left to
    // report and returns.
    std::exchange(onEnd_, nullptr)(watched);
    remove();
}

}  // namespace spades::desktop
