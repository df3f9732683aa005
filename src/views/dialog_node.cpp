#include "views/dialog_node.h"

namespace spades {

DialogNode::DialogNode(Callback callback) : callback_(std::move(callback)) {
    setSize(engine::visibleSize());
    onTouch({.ended = [this](const engine::Touch& touch) { released(touch.location); }});
}

void DialogNode::buttonClicked(int index) const {
    if (callback_) callback_(index);
}

void DialogNode::resize() {
    removeAllChildren();
    setSize(engine::visibleSize());
    initGUI();
}

}  // namespace spades
