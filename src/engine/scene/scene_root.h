#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Owns the top of a tree, and does for it what a parent does for a child.
class SceneRoot {
public:
    SceneRoot() = default;
    ~SceneRoot() { replace(nullptr); }
    SceneRoot(const SceneRoot&) = delete;
    SceneRoot& operator=(const SceneRoot&) = delete;

    [[nodiscard]] Node* get() const { return top_.get(); }

    /// Destroys the present tree, and lets `next`, which may be null, run.
    void replace(std::unique_ptr<Node> next);
    /// Ends its actions, timers and input for good, but leaves it in place.
    void freeze();
    void draw(DrawList& list) const;

private:
    std::unique_ptr<Node> top_;
};

}  // namespace engine
