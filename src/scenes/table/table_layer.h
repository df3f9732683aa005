#pragma once

#include "engine/scene/paused_actions.h"
#include "scenes/table/layer_switch.h"
#include "views/vund_base_layer.h"

namespace spades {

/// A dark layer under which the table stands still: every running action is paused until it closes, and nothing beneath
/// it takes a touch. The settings and the exit confirmation are built on it.
class TableLayer : public VundBaseLayer {
protected:
    /// `covered` is another layer of the table, which is hidden meanwhile, or null.
    TableLayer(const TableContext& table, LayerSwitch& layers, engine::Node* covered);

    /// Removes the layer, and lets play go on.
    void close();
    /// Call last in `layOut`, which reads the new size: after a change of size the shade grows or shrinks to the
    /// screen over the time that the layout takes.
    void followScreen(bool animated);

    const TableContext& table_;

private:
    LayerSwitch& layers_;
    engine::Handle<engine::Node> covered_;
    engine::PausedActions pausedTargets_;
    /// The dark part. The layer itself takes the new size at once, and this follows it.
    engine::Node* shade_;
};

}  // namespace spades
