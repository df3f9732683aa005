/*
 * Carries a choice from a dialogue's buttons, its touches or the back key to the one callback
 * given at construction.
 */
#include "views/dialog_node.h"

namespace spades {

// Does not call `initGUI`: a virtual call from here would not reach the derived class, whose own
// constructor has to make it.
DialogNode::DialogNode(Callback callback) : callback_(std::move(callback)) {
    setSize(engine::visibleSize());
    handleTouches();
}

void DialogNode::handleTouches() {
    onTouch({.ended = [this](const engine::Touch& touch) { released(touch.location); }});
}

void DialogNode::buttonClicked(int index) const {
    if (callback_) callback_(index);
}

bool DialogNode::declineTopmost(const Screen& screen) {
    const DialogNode* topmost = nullptr;
    for (const Node* child : screen.children()) {
        // Keeps overwriting, so the last dialogue among the children wins.
        if (const auto* dialog = dynamic_cast<const DialogNode*>(child)) topmost = dialog;
    }
    if (topmost) topmost->buttonClicked(0);
    return topmost != nullptr;
}

void DialogNode::resize() {
    removeAllChildren();
    setSize(engine::visibleSize());
    initGUI();
}

}  // namespace spades
