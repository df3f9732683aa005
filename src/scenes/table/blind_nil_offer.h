#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "scenes/table/table_geometry.h"

namespace spades {

/// The question put before the cards are turned up: see them, or bid blind nil?
class BlindNilOffer : public engine::Layer {
public:
    enum Choice : int { kSeeCards = 0, kBidBlindNil = 1 };

    explicit BlindNilOffer(const std::function<void(Choice)>& choose);

    void layOut(const TableGeometry& table);

private:
    struct Answer {
        engine::Node* button;
        engine::Node* caption;
    };

    engine::Node* background_;
    std::array<Answer, 2> answers_{};
    engine::Node* title_;
};

}  // namespace spades
