#pragma once

#include "engine/scene/layer.h"
#include "scenes/table/table_geometry.h"

namespace spades {

/// The offer of new cards for a video, in the corner of the screen while the bid panel is open. It lies over the hand.
class DealAgainButton : public engine::Layer {
public:
    DealAgainButton(const TableGeometry& table, std::function<void()> onTap);

    void layOut(const TableGeometry& table) { arrange(table, true); }
    /// Dims it when no video is to be had.
    void showVideoAvailable(bool available) { setOpacity(available ? 255 : 150); }

private:
    void arrange(const TableGeometry& table, bool animated);

    engine::Node* button_;
    engine::Node* caption_;
    engine::Node* icon_;
};

}  // namespace spades
