/*
 * Holds one node's keyed timers and calls those that are due. set first ends a live timer with the
 * same key, so find meets at most one; cancel only marks a timer, and advance erases the marked
 * ones after its loop.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Timers::Timer::begin() {
    lastCall = scheduler().now();
    due = lastCall + interval;
    startFrame = scheduler().frameNumber();
}

void Timers::set(std::string_view key, float seconds, bool repeats, std::function<void(float)> callback) {
    cancel(key);
    timers_.push_back(std::make_unique<Timer>(Timer{std::string(key), seconds, repeats, std::move(callback)}));
    timers_.back()->begin();
}

Timers::Timer* Timers::find(std::string_view key) const {
    for (const auto& timer : timers_) {
        if (!timer->over && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Timers::cancel(std::string_view key) {
    if (Timer* timer = find(key)) timer->over = true;
}

void Timers::begin() {
    for (const auto& timer : timers_) timer->begin();
}

void Timers::advance() {
    const double now = scheduler().now();
    // By index, since a callback may add more.
    for (std::size_t i = 0, count = timers_.size(); i < count && node_.isRunning(); ++i) {
        Timer& timer = *timers_[i];
        // With an interval of 1, due at 3 and reached at 5.25, late is about 2.25; due then moves
        // on by 3 to 6, so one call covers all the missed beats.
        const double late = now + kTimeTolerance - timer.due;
        if (timer.over || late < 0 || timer.startFrame == scheduler().frameNumber()) continue;

        // Set before the call, since setting it afterwards would undo a repeating timer's cancel
        // from its own callback.
        timer.over = !timer.repeats;
        // A late frame does not shift the beat.
        if (timer.interval > 0) timer.due += timer.interval * (std::floor(late / timer.interval) + 1);
        timer.callback(static_cast<float>(now - std::exchange(timer.lastCall, now)));
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
}

double Timers::nextWork() const {
    double next = kNever;
    for (const auto& timer : timers_) {
        if (!timer->over) next = std::min(next, timer->due);
    }
    return next;
}

}  // namespace engine
