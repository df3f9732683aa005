#pragma once

#include "engine/scene/layer.h"
#include "scenes/table/bid_rules.h"
#include "scenes/table/hint_button.h"

namespace spades {

/// The button of a bid from nil to thirteen.
[[nodiscard]] engine::Rect bidButtonArea(const TableGeometry& table, int bid, bool firstLayout = false);

/// The human's fourteen bid buttons, named "bidNumbersbtn0" to "bidNumbersbtn13", and the button of the bid hint.
class BidPanel : public engine::Layer {
public:
    BidPanel(const TableGeometry& table, const BidChoices& choices, const std::function<void(int bid)>& choose,
             std::function<void()> askForHint);

    void layOut(const TableGeometry& table) { arrange(table, false); }
    /// Makes that bid's button blink.
    void showHint(int bid);

private:
    struct Key {
        engine::Node* button;
        engine::Node* caption;
    };

    void arrange(const TableGeometry& table, bool firstLayout);

    engine::Node* background_;
    /// By bid.
    std::array<Key, kTricksPerHand + 1> keys_{};
    engine::Node* title_;
    HintButton hint_;
};

}  // namespace spades
