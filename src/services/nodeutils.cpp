/*
 * Places, scales and animates nodes. Every `glide` ends in `arrange`, which either hands a timed
 * move to `run_action` under the layout tag or, without time, sets the final state itself. Both
 * ways first stop the layout action still running, or it would go on pulling the node to its old
 * place. `put` and `set_bounds` stop nothing, so a move under way can override the position they
 * set.
 */
#include "services/nodeutils.h"

#include "engine/actions/actions.h"
#include "engine/core/log.h"

namespace spades::nodeutils {

using namespace engine;

void run_action(Node* node, Action action, int tag, bool stopSameTag, bool stopAll) {
    if (!node) return;
    // `stopAll` wins over `stopSameTag`. With neither, the new action runs beside the old ones.
    if (stopAll) {
        node->stopAllActions();
    } else if (stopSameTag) {
        node->stopAction(tag);
    }
    node->run(std::move(action), tag);
}

void arrange(Node* node, Vec2 position, Size size, float seconds) {
    if (!node) return;
    if (seconds > 0) {
        run_action(node, act::spawn(act::scaleTo(seconds, node->scaleFor(size)), act::moveTo(seconds, position)));
        return;
    }
    node->scaleTo(size);
    // This overload also stops the old layout action, and with it any scaling, since move and
    // scale run as one action.
    arrange(node, position, 0);
}

void arrange(Node* node, Vec2 position, float seconds) {
    if (!node) return;
    if (seconds > 0) {
        run_action(node, act::moveTo(seconds, position));
        return;
    }
    node->stopAction(layoutActionTag);
    node->setPosition(position);
}

void glideToWidth(Node* node, Vec2 position, float width) {
    // One factor, taken from the width, scales both sides: a node of 200 by 100 brought to a width
    // of 50 becomes 50 by 25.
    if (node) glide(node, position, node->size() * node->scaleFor({width, 0}).x);
}

void glideToHeight(Node* node, Vec2 position, float height) {
    if (node) glide(node, position, node->size() * node->scaleFor({0, height}).y);
}

void put(Node* node, Vec2 position) {
    if (node) node->setPosition(position);
}

void set_bounds(Node* node, Vec2 anchor, Vec2 position, Size size, bool scaleToSize) {
    if (!node) return;
    node->setAnchor(anchor);
    node->setPosition(position);
    if (scaleToSize) {
        node->scaleTo(size);
    } else {
        node->setSize(size);
    }
}

Rect getDesignRect(Size size) {
    // An area of 1000 by 900 gives a width of 600 starting at x = 200; one of 500 by 900 is narrow
    // enough and is used whole.
    const float width = std::min(size.width, size.height / 1.5f);
    return {{(size.width - width) / 2, 0}, {width, size.height}};
}

void print_vec2(Vec2 point, std::string_view label) {
    engine::log("{} : p.x : {:f} p.y : {:f}", label, point.x, point.y);
}

void print_size(Size size, std::string_view label) {
    engine::log("{} : p.width : {:f} p.height : {:f}", label, size.width, size.height);
}

}  // namespace spades::nodeutils
