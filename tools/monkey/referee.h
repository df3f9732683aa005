#pragma once

#include "engine/core/java_bridge.h"
#include "engine/scene/handle.h"
#include "monkey/findings.h"
#include "scenes/table/game_scene.h"

namespace spades::monkey {

/// Watches the match on the table, and throws a `Fault` when cards or hands go astray.
class Referee {
public:
    explicit Referee(Tally& tally) : tally_(tally) {}

    /// After every frame and every input.
    void look();
    /// A match's last hand is gone before its frame ends, so hands are checked as the analytics hear of them.
    void overhear(const engine::JavaCall& call);

private:
    void checkScoredHand(const Game& match);

    Tally& tally_;
    engine::Handle<GameSceneTavrin> table_;
    /// Unknown until the table has its match.
    std::optional<std::size_t> handsScored_;
};

}  // namespace spades::monkey
