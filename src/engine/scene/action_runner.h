#pragma once

#include <vector>

#include "engine/scene/action.h"

namespace engine {

/// The running actions of one node. Their callbacks may start, stop and pause any of them.
class ActionRunner {
public:
    explicit ActionRunner(Node& node) : node_(node) {}

    void run(Action action, int tag);
    void stop(int tag);
    void stopAll();
    [[nodiscard]] bool isRunning(int tag) const { return find(tag) != nullptr; }

    /// Pauses all that are under way, in the name of pause `id`; returns whether there were any.
    bool pause(int id);
    void resume(int id);

    /// Has them all start now.
    void begin();
    void advance();
    /// The scheduler's time at which `advance` next has something to do.
    [[nodiscard]] double nextWork() const;
    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Action action;
        int tag;
        ActionRun run;
        double startTime;
        long startFrame;
        std::vector<int> pauseIds;
        double pauseTime = 0;
    };

    [[nodiscard]] Entry* find(int tag) const;

    Node& node_;
    /// Stopped ones stay until the end of `advance`, since one of them may be the caller.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
