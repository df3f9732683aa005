#pragma once

#include <atomic>

#include "engine/core/clock.h"

namespace spades::test {

/// A clock that moves only when told to. It starts at 10:00:00 local time on 5 March 2027.
class ManualClock final : public engine::Clock {
public:
    ManualClock() { setLocal(2027, 3, 5, 10, 0, 0); }

    [[nodiscard]] double monotonic() const override { return elapsed_; }
    [[nodiscard]] std::time_t wall() const override { return wallAtZero_ + static_cast<std::time_t>(elapsed_); }

    void advance(double seconds) { elapsed_ = elapsed_ + seconds; }
    /// The user changes the device's date; monotonic time does not notice.
    void shiftWall(std::time_t seconds) { wallAtZero_ += seconds; }
    /// Likewise; January is month 1.
    void setLocal(int year, int month, int day, int hour, int minute, int second) {
        std::tm fields{second, minute, hour, day, month - 1, year - 1900, 0, 0, -1};
        shiftWall(std::mktime(&fields) - wall());
    }

private:
    std::atomic<double> elapsed_ = 0;
    std::atomic<std::time_t> wallAtZero_ = 0;
};

}  // namespace spades::test
