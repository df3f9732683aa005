#pragma once

#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/single.h"

namespace engine {

class Schedule;

/// The scenes' time, and the nodes that have something planned in it.
class Scheduler : public Single<Scheduler> {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock), offset_(clock.monotonic()) {}

    /// Seconds, not counting those spent stopped. It stands still within a frame and follows the clock between frames,
    /// so that what input starts after a long sleep starts then.
    [[nodiscard]] double now() const;
    /// Of the frame under way, or else the last. What is planned in one frame is first advanced in the next.
    [[nodiscard]] long frameNumber() const { return frameNumber_; }

    void stop();
    void start();
    [[nodiscard]] bool isStopped() const { return stopTime_.has_value(); }

    void beginFrame();
    /// All actions, then all timers, then the nodes that animate by themselves.
    void advance();
    void endFrame() { frameTime_.reset(); }
    /// Seconds until `advance` has something to do, or `kNever`.
    [[nodiscard]] double idleTime() const;

    void add(Schedule& schedule) { schedules_.push_back(&schedule); }
    void forget(Schedule& schedule) { std::erase(schedules_, &schedule); }
    [[nodiscard]] const std::vector<Schedule*>& schedules() const { return schedules_; }

private:
    const Clock& clock_;
    double offset_;
    std::optional<double> frameTime_;
    std::optional<double> stopTime_;
    long frameNumber_ = 0;
    std::vector<Schedule*> schedules_;
};

[[nodiscard]] inline Scheduler& scheduler() {
    return Scheduler::instance();
}

}  // namespace engine
