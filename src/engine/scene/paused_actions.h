#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The actions that one call of `pauseAllActions` stopped. They go on when it is resumed, replaced or ended, so none
/// can be forgotten; those whose node has gone meanwhile are passed over.
class PausedActions {
public:
    PausedActions() = default;
    PausedActions(PausedActions&& other) noexcept;
    PausedActions& operator=(PausedActions&& other) noexcept;
    ~PausedActions();

    void resume();
    [[nodiscard]] const std::vector<Handle<Node>>& nodes() const { return nodes_; }

private:
    friend PausedActions pauseAllActions();

    int id_ = 0;
    std::vector<Handle<Node>> nodes_;
};

/// Pauses every action of the scene that is under way. Timers go on, and so do actions started later. An action caught
/// by two pauses waits for both.
[[nodiscard]] PausedActions pauseAllActions();

}  // namespace engine
