/*
 * Puts the play button together from three sibling nodes: picture, icon and caption. The
 * constructor adds them and settles whether the button works at all; layOutContent later moves and
 * sizes them for portrait or landscape.
 */
#include "scenes/lobby/play_section.h"

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

PlaySection::PlaySection(const std::function<void()>& onPlay)
    : BetSection("buttonLayer", {0, -visibleSize().height / 2}, 0.4f, {kContentLift / 2, kContentLift}) {
    const Vec2 start{visibleSize().width / 2, -0.18f * visibleSize().height};
    Button* const play = add(button(frame("green_button.png"), onPlay), {.name = "btnPlay", .at = start});
    button_ = play;
    icon_ = add(sprite(frame("play_icon.png")), {.at = start});
    caption_ = add(label(localize("BT_PLAY"), heavy(30)), {.name = "lblPlay"});

    if (onPlay) return;
    if (play) play->setEnabled(false);
    // The icon and caption are siblings of the button, not parts of it, so each has to be dimmed
    // on its own.
    for (Node* part : children()) part->setOpacity(100);
}

void PlaySection::layOutContent(float w, float h) {
    const bool landscape = w > h;
    const Vec2 middle{w / 2, landscape ? 35 : 0.18f * h};
    const Size size = landscape ? Size{0.4 * h, 70} : Size{0.6 * w, 105};

    glide(button_, middle, size);
    // The icon's middle lies 15 inside the button's left edge. In landscape with h = 600 the
    // button is 240 wide, which puts the icon 105 left of the middle.
    glide(icon_, middle + Vec2{15 - size.width / 2, 0}, landscape ? Size{80, 80} : Size{135, 135});
    nodeutils::put(caption_, middle + (landscape ? Vec2{15, 1} : Vec2{0, 0.005 * h}));
}

}  // namespace spades
