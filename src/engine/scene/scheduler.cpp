/*
 * Keeps scene time and drives the listed schedules through a frame. beginFrame fixes the time that
 * now gives, advance works through the list and drops idle schedules, and endFrame lets time
 * follow the clock again.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/schedule.h"

namespace engine {

double Scheduler::now() const {
    if (frameTime_) return *frameTime_;
    return stopTime_ ? *stopTime_ : clock_.monotonic() - offset_;
}

void Scheduler::stop() {
    stopTime_ = now();
}

void Scheduler::start() {
    // Time resumes where it stopped: stopped at 5 with the clock now at 20, the offset becomes 15,
    // and now gives 20 - 15 = 5.
    if (stopTime_) offset_ = clock_.monotonic() - *stopTime_;
    stopTime_.reset();
}

void Scheduler::beginFrame() {
    frameTime_ = now();
    ++frameNumber_;
}

void Scheduler::advance() {
    // By index, since callbacks add more.
    const auto forEach = [this](auto work) {
        for (std::size_t i = 0; i < schedules_.size(); ++i) work(*schedules_[i]);  // NOLINT(*-loop-convert)
    };
    forEach([](Schedule& schedule) { schedule.actions.advance(); });
    forEach([](Schedule& schedule) { schedule.timers.advance(); });
    forEach([](Schedule& schedule) { schedule.animate(); });

    // Clearing the flag lets a dropped schedule enlist again later.
    for (Schedule* schedule : schedules_) schedule->enlisted_ = !schedule->isIdle();
    std::erase_if(schedules_, [](const Schedule* schedule) { return !schedule->enlisted_; });
}

double Scheduler::idleTime() const {
    double next = kNever;
    for (const Schedule* schedule : schedules_) next = std::min(next, schedule->nextWork());
    return std::max(next - now(), 0.0);
}

}  // namespace engine
