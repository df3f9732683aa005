#include "scenes/table/table_layer.h"

namespace spades {

using namespace engine;

TableLayer::TableLayer(const TableContext& table, LayerSwitch& layers, Node* covered)
    : table_(table), layers_(layers), covered_(covered), pausedTargets_(pauseAllActions()) {
    place({.z = table.layerZ(), .color = kBlack, .opacity = 220});
    layers_.LayerIsOpening();
    if (covered_) covered_->setVisible(false);
}

void TableLayer::close() {
    remove();
    if (covered_) covered_->setVisible(true);
    pausedTargets_.resume();
    layers_.LayerIsClosing();
}

}  // namespace spades
