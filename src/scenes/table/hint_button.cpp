/*
 * Puts a picture button and its caption into a parent node when the stored hint mode is 2 or 3,
 * then moves and hides the two together.
 */
#include "scenes/table/hint_button.h"

#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

void HintButton::addTo(Node& parent, std::string name, Vec2 start, std::function<void()> onTap) {
    const int mode = settings().settingHintMode();
    // In other modes both pointers stay null, which is why setVisible tests each one.
    if (mode != 2 && mode != 3) return;
    button_ =
        parent.add(button(file("hint_button.png"), std::move(onTap)),
                   {.name = std::move(name), .anchor = anchor::kBottom, .at = start, .scaledTo = kTableButtonSize});
    caption_ = parent.add(label(localize("BTN_HINT"), regular(18, kCream)), {.anchor = anchor::kTop, .at = start});
}

void HintButton::layOut(const TableGeometry& table, bool captionGlides) {
    const auto [W, H] = table.screen;
    const Vec2 foot = table.pick({W - 115, 110}, {W - 47.5, 0.395 * H + 98});
    glide(button_, foot, kTableButtonSize);
    // The button stands on its foot and the caption hangs by its top, so the two overlap by 5
    // units.
    nodeutils::arrange(caption_, foot + Vec2{0, 5}, captionGlides ? kLayoutSeconds : 0);
}

void HintButton::setVisible(bool visible) {
    for (Node* node : {button_, caption_}) {
        if (node) node->setVisible(visible);
    }
}

}  // namespace spades
