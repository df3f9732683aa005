/*
 * Puts two picture buttons with captions under a title and reports the one tapped through a
 * callback. The constructor creates the nodes without positions, so `layOut` has to run before
 * they are in place, and again when the geometry changes. Both go through the answers by the value
 * of `Choice`, which doubles as the array index.
 */
#include "scenes/table/blind_nil_offer.h"

#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

BlindNilOffer::BlindNilOffer(const std::function<void(Choice)>& choose)
    : background_(
          add(sprite(file("askforblindnil_bg.png")), {.name = "askforblindnil_bg", .anchor = anchor::kBottomLeft})) {
    const languageCode language = Localization::getLanguageCode();
    const float captionSize = language == kFrench || language == kGerman || language == kTurkish ? 16 : 18;
    // The tap handler holds its own copy of `choose`, because the constructor's reference may be
    // gone by the time of a tap.
    const auto addAnswer = [&](Choice choice, const char* name, const char* picture, const char* captionKey) {
        answers_.at(choice) = {add(button(file(picture), [choose, choice] { choose(choice); }), {.name = name}),
                               add(label(localize(captionKey), centered(heavy(captionSize))), {.opacity = 150})};
    };
    addAnswer(kSeeCards, "seeCardsButton", "see_cards_button.png", "game_see_cards");
    addAnswer(kBidBlindNil, "blindNilButton", "blind_nil_button.png", "game_bid_blind_nil");
    title_ = add(label(localize("game_wanna_see_cards"), heavy(22)), {.name = "lblBlindBidLayerTitle", .opacity = 200});
}

void BlindNilOffer::layOut(const TableGeometry& table) {
    const PassCardsLocations area = table.findPassCardsLocations();
    const Rect panel{{area.left, area.bottom - 40}, {area.width, area.cellHeight + 40}};
    const float half = (area.width - 45) / 2;
    // 45 is three spaces of 15: one between the buttons and one at either end. With a width of
    // 345, `half` is 150, and 150 + 15 + 150 leaves 15 on each side. A panel lower than that sizes
    // the squares by its height instead.
    const float side = panel.size.height < half ? (panel.size.height - 45) / 2 : half;
    const Vec2 middle{table.screen.width / 2, panel.middle().y};

    setSize(table.screen);
    if (background_) background_->place({.at = panel.origin, .scaledTo = panel.size});
    for (const Choice choice : {kSeeCards, kBidBlindNil}) {
        const Answer& answer = answers_.at(choice);
        // Half of the 15 between the buttons goes to each, to the left for `kSeeCards` and to the
        // right for the other.
        const Vec2 at = middle + Vec2{side / 2 + 7.5f, 0} * (choice == kSeeCards ? -1 : 1);
        if (answer.button) answer.button->place({.at = at, .scaledTo = {side, side}});
        answer.caption->setPosition(at - Vec2{0, side / 2 + 4});
    }
    title_->setPosition(middle + Vec2{0, side / 2 + 3});
}

}  // namespace spades
