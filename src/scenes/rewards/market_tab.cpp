/*
 * Builds one tab from three separate nodes, all added straight to the screen, and places them from
 * the top middle. The constructor gives them no position, so layOut must run before they are shown
 * and again when the screen's size changes.
 */
#include "scenes/rewards/market_tab.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::put;

namespace {

constexpr Size kTabSize{190, 80};

PictureName tabPicture(bool chosen) {
    return frame(chosen ? "market_button_1.png" : "market_button_2.png");
}

}  // namespace

MarketTab::MarketTab(Node& screen, const Style& style)
    : style_(style),
      tab_(screen.add(sprite(tabPicture(false)), {.name = style.name, .anchor = anchor::kTop, .scaledTo = kTabSize})),
      symbol_(screen.add(sprite(frame(style.symbol)),
                         {.anchor = anchor::kLeft, .scaledTo = {style.symbolSide, style.symbolSide}})),
      caption_(screen.add(label(localize(style.captionKey), heavy(18, {183, 187, 211})), {.anchor = anchor::kLeft})) {}

void MarketTab::layOut() {
    const Vec2 top{visibleSize().width / 2, visibleSize().height};
    // clang-format off
    put(tab_,     top + Vec2{style_.tabX, 0});
    // The tab hangs by its top edge and is 80 high, so -40 centres the symbol and the caption on
    // it.
    put(symbol_,  top + Vec2{style_.symbolX, -40});
    put(caption_, top + Vec2{style_.captionX, -40});
    // clang-format on
}

// Swaps the picture alone; the caption looks the same on either tab.
void MarketTab::setChosen(bool chosen) {
    if (tab_) tab_->setPicture(tabPicture(chosen));
}

}  // namespace spades
