#pragma once

#include <string>
#include <vector>

#include "scenes/table/table_context.h"

namespace spades {

/// The room's felt, the shadow round it, and the rail with the floor beneath it.
class TableBackdrop {
public:
    explicit TableBackdrop(const TableContext& table);

    /// The image files that it shows in a room, which are the table's largest pictures.
    [[nodiscard]] static std::vector<std::string> imageFiles(int room);

    void layOut();
    /// Brings the black veil over the felt back to its usual strength.
    void fadeForPlay();

    /// False when the room's picture is missing.
    [[nodiscard]] bool hasFelt() const { return felt_ != nullptr; }
    /// False when the table's sprite sheet is missing.
    [[nodiscard]] bool hasRail() const { return rail_ != nullptr; }

private:
    const TableContext& table_;
    engine::Node* felt_;
    engine::Node* veil_;
    engine::Node* shadow_;
    engine::Node* floor_;
    engine::Node* rail_;
};

}  // namespace spades
