#pragma once

#include "engine/scene/node.h"
#include "scenes/table/table_geometry.h"

namespace spades {

/// The light bulb with its caption. The table has one for the card and the bid panel one for the bid, in the same
/// place.
class HintButton {
public:
    /// Adds nothing unless the hint mode has buttons.
    void addTo(engine::Node& parent, std::string name, engine::Vec2 start, std::function<void()> onTap);

    /// The button glides to its place; its caption does too, or is there at once.
    void layOut(const TableGeometry& table, bool captionGlides);
    void setVisible(bool visible);

private:
    engine::Node* button_ = nullptr;
    engine::Node* caption_ = nullptr;
};

}  // namespace spades
