/*
 * Counts the open layers: the table rests from the first to the last, and steps held back
 * meanwhile run in order once the count is zero.
 */
#include "scenes/table/layer_switch.h"

#include <utility>

namespace spades {

void LayerSwitch::LayerIsOpening() {
    ++openLayers_;
    buttons_.setEnabled(false);
    hints_.setWaiting(false);
    input_.dropSelection();
}

void LayerSwitch::LayerIsClosing() {
    if (--openLayers_ > 0) return;
    buttons_.setEnabled(true);
    hints_.setWaiting(true);
    // The list is emptied first, because a step may open a layer and the steps after it then queue
    // again.
    for (auto& step : std::exchange(waiting_, {})) whenUncovered(std::move(step));
}

void LayerSwitch::whenUncovered(std::function<void()> step) {
    if (layerIsOpen()) {
        waiting_.push_back(std::move(step));
    } else {
        step();
    }
}

}  // namespace spades
