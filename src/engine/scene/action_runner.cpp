/*
 * Keeps a node's actions, each with its own start time, and plays them against the scheduler's
 * clock. Stopping only marks an entry; `advance` removes the marked ones after its loop, so
 * callbacks may stop or add actions while it runs.
 */
#include "engine/scene/action_runner.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {

bool ActionRun::mayGoOn() const {
    return !stopped && pauses == 0 && node.isRunning();
}

void ActionRunner::run(Action action, int tag) {
    // The frame number is kept so that `advance` passes over the action in the frame that started
    // it.
    entries_.push_back(
        std::make_unique<Entry>(Entry{std::move(action), tag, {node_}, scheduler().now(), scheduler().frameNumber()}));
}

ActionRunner::Entry* ActionRunner::find(int tag) const {
    for (const auto& entry : entries_) {
        // A stopped entry stays in the list until the next sweep, so it has to be skipped. Of
        // several with one tag, the oldest is found.
        if (!entry->run.stopped && entry->tag == tag) return entry.get();
    }
    return nullptr;
}

void ActionRunner::stop(int tag) {
    if (Entry* entry = find(tag)) entry->run.stopped = true;
}

void ActionRunner::stopAll() {
    for (const auto& entry : entries_) entry->run.stopped = true;
}

bool ActionRunner::pause(int id) {
    bool any = false;
    for (const auto& entry : entries_) {
        if (entry->run.stopped) continue;
        // Pauses may overlap; only the first one notes the time.
        if (entry->run.pauses++ == 0) entry->pauseTime = scheduler().now();
        entry->pauseIds.push_back(id);
        any = true;
    }
    return any;
}

void ActionRunner::resume(int id) {
    for (const auto& entry : entries_) {
        if (std::erase(entry->pauseIds, id) > 0 && --entry->run.pauses == 0) {
            // Moves the start by the length of the pause. Started at 10, paused at 12 and resumed
            // at 15, the action now starts at 13 and still has 2 seconds behind it.
            entry->startTime += scheduler().now() - entry->pauseTime;
        }
    }
}

void ActionRunner::begin() {
    for (const auto& entry : entries_) {
        entry->startTime = scheduler().now();
        entry->startFrame = scheduler().frameNumber();
    }
}

void ActionRunner::advance() {
    const Scheduler& time = scheduler();
    // By index, since a callback may add more.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
        // The reference survives additions, since the list holds pointers and the entries
        // themselves do not move. Added ones lie beyond `count` and wait for a later call.
        Entry& entry = *entries_[i];
        if (!entry.run.mayGoOn() || entry.startFrame == time.frameNumber()) continue;
        if (entry.action->advance(entry.run, time.now() - entry.startTime)) entry.run.stopped = true;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->run.stopped; });
}

// Gives a time on the scheduler's clock, or `kNever` when no action may go on.
double ActionRunner::nextWork() const {
    const bool shown = node_.isShown();
    double next = kNever;
    for (const auto& entry : entries_) {
        if (!entry->run.mayGoOn()) continue;
        // Even an unseen action ends on time, so that input never finds its node halfway.
        next = std::min(next, entry->startTime + std::min(entry->action->nextWork(shown), entry->action->duration()));
    }
    return next;
}

}  // namespace engine
