/*
 * Shows partnership and solo play as two rows on one panel and tells which of them a touch has
 * hit. It keeps no choice itself: the caller reads choiceAt and passes the mode to show, which
 * lights one row and dims the other.
 */
#include "scenes/lobby/mode_selector.h"

#include <algorithm>

#include "engine/text/label.h"
#include "scenes/lobby/bet_section.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/screen.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

ModeSelector::ModeSelector()
    : panel_(add(sprite(frame("room_bet_panel.png")))),
      title_(add(label(localize("BT_DOUBLE_SINGLE"), heavy(30, kBetTitleColor)))),
      partnership_(addOption("double.png", "BT_DOUBLE")),
      solo_(addOption("single.png", "BT_SINGLE")) {
    place({.name = "modeSelector", .visible = false});
}

ModeSelector::Option ModeSelector::addOption(const char* icon, const char* captionKey) {
    return {add(sprite(file("passive_button.png"))), add(sprite(file(icon)), {.name = icon}),
            add(label(localize(captionKey), heavy(27, {251, 216, 183})), {.anchor = anchor::kBottom})};
}

void ModeSelector::show(bool solo) const {
    const auto light = [](const Option& option, bool chosen) {
        if (option.panel) option.panel->setPicture(file(chosen ? "active_button.png" : "passive_button.png"));
    };
    light(partnership_, !solo);
    light(solo_, solo);
}

void ModeSelector::layOut() const {
    const float w = visibleSize().width;
    const float h = visibleSize().height;
    const bool landscape = w > h;
    // The ratio 7.02 is that of the portrait row, 351 by 50. A landscape width of 1000 gives 360
    // by about 51.3.
    const Size row = landscape ? Size{0.36 * w, 0.36 * w / 7.02} : Size{351, 50};
    // In portrait the extra drop starts only above a height of about 961. At 1280 it is 55.75,
    // which puts the first row at 1077.75.
    const Vec2 first = landscape ? Vec2{0.21 * w, 0.5 * h + BetSection::kContentLift - 20}
                                 : Vec2{w / 2, h - 146.5 - std::max(0.0, (0.35 * h - 336.5) / 2)};

    const auto arrange = [&](const Option& option, Vec2 at) {
        glide(option.panel, at, row);
        glide(option.icon, at + Vec2{landscape ? 10 - 0.09 * w : -85, 0}, Size{row.height, row.height} * 0.7f);
        nodeutils::put(option.caption, at + Vec2{landscape ? 0.03 * w : 10, -16});
    };
    arrange(partnership_, first);
    arrange(solo_, first - Vec2{0, landscape ? row.height + 12 : 55});
    glide(panel_, first - Vec2{0, 17.5}, {(landscape ? 0.4 : 0.95) * w, 155});
    nodeutils::put(title_, first + Vec2{landscape ? -0.01 * w : 0, 45});
}

// Empty when hidden or missed, true for solo, false for partnership. Callers must test for a value
// first, since false is a real choice. Solo wins if both are hit.
std::optional<bool> ModeSelector::choiceAt(const Touch& touch) const {
    const auto isOn = [&](const Option& option) {
        return hits(option.panel, touch) || hits(option.icon, touch) || hits(option.caption, touch);
    };
    if (!isShown() || (!isOn(solo_) && !isOn(partnership_))) return std::nullopt;
    return isOn(solo_);
}

}  // namespace spades
