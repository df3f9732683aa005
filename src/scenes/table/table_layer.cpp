#include "scenes/table/table_layer.h"

#include "engine/actions/actions.h"
#include "services/nodeutils.h"

namespace spades {

using namespace engine;

TableLayer::TableLayer(const TableContext& table, LayerSwitch& layers, Node* covered)
    : table_(table), layers_(layers), covered_(covered), pausedTargets_(pauseAllActions()) {
    place({.z = table.layerZ(), .color = kBlack, .opacity = 220});
    layers_.LayerIsOpening();
    if (covered_) covered_->setVisible(false);
}

void TableLayer::followScreen(bool animated) {
    const Size screen = size();
    if (animated) {
        setSize(shadeSize_);
        nodeutils::run_action(this,
                              act::spawn(act::moveTo(kLayoutSeconds, {0, 0}), act::resizeTo(kLayoutSeconds, screen)));
    }
    shadeSize_ = screen;
}

void TableLayer::close() {
    remove();
    if (covered_) covered_->setVisible(true);
    pausedTargets_.resume();
    layers_.LayerIsClosing();
}

}  // namespace spades
