#pragma once

#include "scenes/table/table_layer.h"
#include "views/confirm_box.h"

namespace spades {

/// Asks whether the player really means to give the match up.
class ExitConfirmation final : public TableLayer {
public:
    ExitConfirmation(const TableContext& table, LayerSwitch& layers, engine::Node* covered,
                     std::function<void()> exitGame);

    /// Its "no", and the back key.
    void exitGameCancelled();

private:
    void layOut(bool animated) override;

    ConfirmBox* box_;
};

}  // namespace spades
