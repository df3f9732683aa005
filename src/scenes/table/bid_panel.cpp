/*
 * Lays out the human's bid buttons as a grid that hangs from headline(), which follows the area
 * for passing cards, so title, grid and background move together in both orientations. The
 * constructor creates the nodes and fills keys_ before it calls arrange(), which needs them in
 * place. Later layouts move the same nodes. showHint() takes the place of its glow from the button
 * itself.
 */
#include "scenes/table/bid_panel.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr float kKeySide = 84;
constexpr int kDimmed = 100;

/// The line from which the title and the rows of buttons hang.
float headline(const TableGeometry& table) {
    const PassCardsLocations area = table.findPassCardsLocations();
    return area.bottom + area.cellHeight + (table.isLandscape() ? 27.0f : 57.0f);
}

Rect backgroundArea(const TableGeometry& table) {
    const PassCardsLocations area = table.findPassCardsLocations();
    if (table.isLandscape()) return {{area.left - 60, area.bottom - 108}, {area.width + 120, area.cellHeight + 130}};
    return {{area.left, area.bottom - 168}, {area.width, area.cellHeight + 215}};
}

}  // namespace

// Bids 1 to 13 take slots 0 to 12, and nil takes slot 13, at the end of the last row. In portrait,
// with four columns, bid 6 has slot 5 and stands in row 1, column 1, while nil stands in row 3,
// column 1, beside 13. In landscape, with five columns, nil stands in row 2, column 3.
Rect bidButtonArea(const TableGeometry& table, int bid, bool firstLayout) {
    const bool landscape = table.isLandscape();
    const int columns = landscape ? 5 : 4;
    const int slot = bid == kNil ? kTricksPerHand : bid - 1;
    const int row = slot / columns;
    const Vec2 first{table.screen.width / 2 - (landscape ? 213 : 169.5),
                     headline(table) - (firstLayout && !landscape ? 134.0f : 127.0f)};
    const Vec2 corner = first + Vec2{kKeySide * static_cast<float>(slot % columns), -82.5 * row};
    // Nil fills the rest of the last row, three columns of 84 in portrait and two in landscape,
    // less a small margin.
    if (bid == kNil) return {corner + Vec2{2.5, 3}, {landscape ? 165 : 241, 75}};
    return {corner, {kKeySide, kKeySide}};
}

BidPanel::BidPanel(const TableGeometry& table, const BidChoices& choices, const std::function<void(int)>& choose,
                   std::function<void()> askForHint)
    : background_(
          add(sprite(file("select_bid_bg.png")), {.name = "selectbidbg", .anchor = anchor::kBottomLeft, .z = 2})),
      title_(add(label(localize("game_kac_alir"), heavy(18)),
                 {.name = "lblSelectCards", .anchor = anchor::kBottom, .z = 3})) {
    for (int bid = kNil; bid <= kTricksPerHand; ++bid) {
        const bool nil = bid == kNil;
        const bool allowed = choices.at(bid);
        const std::string number = std::to_string(bid);
        // A number that may not be bid is dimmed; a nil that may not is not there at all.
        const Placement look{.opacity = allowed ? 255 : kDimmed, .visible = allowed || !nil};

        // choose is copied into each button's callback, which can run long after the reference
        // passed in has gone.
        Button* key =
            add(button(file(nil ? "rectangle_button.png" : "square_button.png"), [choose, bid] { choose(bid); }),
                {.name = "bidNumbersbtn" + number, .anchor = anchor::kBottomLeft, .z = 2, .tag = bid});
        if (key) {
            key->place(look);
            // The opacity only changes the look; this is what turns the button off.
            key->setEnabled(allowed);
        }
        Label* caption =
            add(label(nil ? localize("game_bid_nil") : number, heavy(22)), {.name = "bidNumberslbl" + number, .z = 3});
        caption->place(look);
        keys_.at(bid) = {key, caption};
    }
    hint_.addTo(*this, "bidHintButton", {47.5, 0}, std::move(askForHint));
    arrange(table, true);
}

void BidPanel::arrange(const TableGeometry& table, bool firstLayout) {
    // The first layout puts the nodes in place at once, and later ones let them glide there.
    const auto put = [firstLayout](Node* node, const Rect& area) {
        if (!firstLayout) {
            glide(node, area.origin, area.size);
        } else if (node) {
            node->place({.at = area.origin, .scaledTo = area.size});
        }
    };
    setSize(table.screen);
    // A glow that is still blinking stands where its button was, so it goes before the buttons
    // move.
    removeChild("imghint");
    put(background_, backgroundArea(table));
    for (int bid = kNil; bid <= kTricksPerHand; ++bid) {
        const Rect area = bidButtonArea(table, bid, firstLayout);
        put(keys_.at(bid).button, area);
        keys_.at(bid).caption->setPosition(area.middle() + Vec2{0, 5});
    }
    title_->setPosition({table.screen.width / 2, headline(table) - (table.isLandscape() ? 45 : 47.5)});
    hint_.layOut(table, true);
}

void BidPanel::showHint(int bid) {
    using namespace act;
    // Any bid that isNil() accepts is shown on the nil button, as keys_ has one entry for nil.
    const bool nil = isNil(bid);
    const Node* key = keys_.at(nil ? kNil : bid).button;
    removeChild("imghint");
    if (!key) return;
    Node* glow =
        add(sprite(file(nil ? "oto_hint_glow_bid_nil.png" : "oto_hint_glow_bid.png")), {.name = "imghint",
                                                                                        .anchor = anchor::kBottomLeft,
                                                                                        .at = key->position(),
                                                                                        .scaledTo = key->scaledSize(),
                                                                                        .z = key->z()});
    if (!glow) return;
    // After 0.2 seconds the glow fades out, in and out again and then removes itself, 0.95 seconds
    // in all.
    glow->run(sequence(delay(0.2f), fadeTo(0.25f, 0), fadeTo(0.25f, 255), fadeTo(0.25f, 0),
                       call([glow] { glow->remove(); })));
}

}  // namespace spades
