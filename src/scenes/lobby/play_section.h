#pragma once

#include <functional>

#include "scenes/lobby/bet_section.h"

namespace spades {

/// The bet screen's play button, "btnPlay". Without `onPlay` it is dimmed and does nothing.
class PlaySection final : public BetSection {
public:
    explicit PlaySection(const std::function<void()>& onPlay);

private:
    void layOutContent(float w, float h) override;

    engine::Node* button_;
    engine::Node* icon_;
    engine::Node* caption_;
};

}  // namespace spades
