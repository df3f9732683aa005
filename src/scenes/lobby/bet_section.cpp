/*
 * Slides a section of the bet screen from its start position to its lifted place, and has the
 * subclass arrange the content in a layer as large as the screen.
 */
#include "scenes/lobby/bet_section.h"

#include "engine/actions/actions.h"
#include "engine/render/viewport.h"
#include "services/nodeutils.h"

namespace spades {

using namespace engine;

BetSection::BetSection(std::string name, Vec2 start, float entranceDelay, Lift lift)
    : entranceDelay_(entranceDelay), lift_(lift) {
    place({.name = std::move(name), .at = start});
}

void BetSection::centreContent() {
    for (Node* part : children()) part->setPosition(visibleSize().middle());
}

void BetSection::layOut(bool entrance) {
    const Size visible = visibleSize();
    const Vec2 lifted{0, visible.isLandscape() ? lift_.landscape : lift_.portrait};
    setSize(visible);
    // A rotation uses a delay of 0. The content is laid out at once, without waiting for the
    // slide.
    nodeutils::run_action(
        this, act::sequence(act::delay(entrance ? entranceDelay_ : 0), act::moveTo(kLayoutSeconds, lifted)));
    layOutContent(visible.width, visible.height);
}

}  // namespace spades
