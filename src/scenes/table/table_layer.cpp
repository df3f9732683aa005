/*
 * Stops the table when a layer is built and sets it going again in `close`. The two must stay
 * paired, as must the calls to `layers_`.
 */
#include "scenes/table/table_layer.h"

namespace spades {

using namespace engine;

TableLayer::TableLayer(const TableContext& table, LayerSwitch& layers, Node* covered)
    : table_(table),
      layers_(layers),
      covered_(covered),
      pausedTargets_(pauseAllActions()),
      shade_(add(colorLayer(kBlack.withAlpha(220)), {.name = "tableLayerShade"})) {
    place({.z = table.layerZ()});
    layers_.LayerIsOpening();
    if (covered_) covered_->setVisible(false);
}

void TableLayer::followScreen(bool animated) {
    resizeShade(*shade_, animated);
}

void TableLayer::close() {
    remove();
    // The handle is tested again because the covered layer may have gone meanwhile.
    if (covered_) covered_->setVisible(true);
    pausedTargets_.resume();
    layers_.LayerIsClosing();
}

}  // namespace spades
