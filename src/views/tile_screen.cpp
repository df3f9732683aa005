/*
 * Runs a screen built around a grid of tiles, with a bottom bar, a close button and a rewarded
 * video for a player short of coins. Touches are offered to these parts in turn, and what none of
 * them takes goes to `touchEnded()`. `showMessage()` opens the box about missing coins and
 * `boxAnswered()` deals with the reply. While `messageLayer_` is set, tiles and new touches are
 * ignored.
 */
#include "views/tile_screen.h"

#include "services/nodeutils.h"
#include "views/player_info_layer.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;

// `plainEventValue()` reads `style_`, so that member has to be initialized before `background_`.
TileScreen::TileScreen(Navigator& navigator, const Style& style, std::function<void()> onVideoLoaded)
    : Screen(style.name, navigator, style.reportedName),
      style_(style),
      background_(addBackground(style.background, style.backgroundCategory, plainEventValue())),
      grid_(*this, style.grid,
            [this](int index) {
                // Tiles receive their taps through their own callback, not through the screen's
                // touch handler, so the open box has to be checked here as well.
                if (!messageLayer_) tileTapped(index);
            }),
      bottomBar_(*this, {.category = style.category,
                         .returnTo = style.returnTo,
                         .sheet = style.sheet,
                         .profileReportsLevel = style.reportsLevel,
                         .optionsReportLevel = style.reportsLevel,
                         .panelHeight = style.barHeight}),
      closeButton_(*this, CloseButton::kSmall),
      video_({.category = style.category,
              .events = {"COIN_NOT_ENOUGH_WATCHAD_COMPLETED", "COIN_NOT_ENOUGH_WATCHAD_CANCELED", style.revenuePaid},
              .imListener = {.coinLabel = PlayerInfoLayer::coinLabel(*this), .scene = this},
              .onLoaded = std::move(onVideoLoaded)}) {
    // `addBackground()` has already stretched the picture to the screen. This restores its
    // proportions unless the style wants it stretched.
    if (background_ && !style.stretchesBackground) background_->scaleTo(coveringSize(*background_));

    onTouch(
        {.began = [this](Touch&) { return !messageLayer_; }, .ended = [this](Touch& touch) { onTouchEnded(touch); }});
    onBackKey([this] {
        GoToMainMenuScene();
        return true;
    });
}

void TileScreen::drawLayout() {
    const Size visible = visibleSize();
    if (background_) {
        glide(background_, visible.middle(), style_.stretchesBackground ? visible : coveringSize(*background_));
    }
    closeButton_.layOut();
    grid_.layOut();
    bottomBar_.layOut();
}

// The order decides who gets the touch: the close button, then the arrows, then the avatar. Each
// of them ends the search, so `touchEnded()` sees only what is left.
void TileScreen::onTouchEnded(const Touch& touch) {
    if (closeButton_.isHit(touch)) {
        GoToMainMenuScene();
    } else if (!grid_.tapArrow(touch) && !bottomBar_.tapAvatar(touch)) {
        touchEnded(touch);
    }
}

void TileScreen::showMessage(int index, int eventValue) {
    ThirdPartyManager::logEvent(style_.category, "COIN_NOT_ENOUGH", Settings::getLevelName(index), eventValue);
    // The bar stays disabled until `boxAnswered()` enables it again.
    bottomBar_.setEnabled(false);
    auto box =
        std::make_unique<CoinsShortBox>(style_.box, [this](CoinsShortBox::Answer answer) { boxAnswered(answer); });
    messageLayer_ = add(std::move(box), {.name = CoinsShortBox::kName, .z = 100});
}

void TileScreen::boxAnswered(CoinsShortBox::Answer answer) {
    // Done before the answers part ways, so that the early return for the video also leaves the
    // bar enabled.
    bottomBar_.setEnabled(true);
    if (answer == CoinsShortBox::Answer::watch) {
        MsgWatch_click();
        return;
    }
    // Whatever is neither `watch` nor `ok` is reported as the back key.
    const char* action = answer == CoinsShortBox::Answer::ok ? "MESSAGE_CLICKED" : "MESSAGE_CLICKED_BACKBUTTON";
    ThirdPartyManager::logEvent(style_.category, action, "0", plainEventValue());
}

// Not a mere query: each call that finds no video also sends an event.
bool TileScreen::checkForVideo() const {
    if (RewardedVideo::canBeOffered()) return true;
    report("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD", "0");
    return false;
}

// Sends the player's level whatever the style says, whereas `plainEventValue()` gives 0 unless the
// style reports levels.
void TileScreen::report(std::string action, std::string label) const {
    ThirdPartyManager::logEvent(style_.category, std::move(action), std::move(label), playerLevel());
}

int TileScreen::plainEventValue() const {
    return style_.reportsLevel ? playerLevel() : 0;
}

void TileScreen::GoToMainMenuScene() {
    leaveForMainMenu(*this, style_.sheet);
}

}  // namespace spades
