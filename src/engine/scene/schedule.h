#pragma once

#include <optional>

#include "engine/scene/action_runner.h"
#include "engine/scene/timers.h"

namespace engine {

/// All that one node has planned. The scheduler knows of it only while it is not empty and its node is running.
class Schedule {
public:
    explicit Schedule(Node& node) : actions(node), timers(node), node_(node) {}
    ~Schedule();
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    [[nodiscard]] Node& node() const { return node_; }

    /// The node has started to run, and with it all that was planned before.
    void begin();
    /// Makes it known to the scheduler, as something is about to be planned.
    void enlist();

    void setAnimating(bool animating);
    void animate();
    [[nodiscard]] double nextWork() const;

    ActionRunner actions;
    Timers timers;

private:
    friend class Scheduler;

    [[nodiscard]] bool isIdle() const;

    Node& node_;
    bool enlisted_ = false;
    bool animating_ = false;
    /// Empty while the node is hidden.
    std::optional<double> lastAnimated_;
};

}  // namespace engine
