#pragma once

#include <ctime>

namespace engine {

/// The only source of time, so that a test can set it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back.
    [[nodiscard]] virtual double monotonic() const = 0;
    /// Calendar time, which the user may change at will.
    [[nodiscard]] virtual std::time_t wall() const = 0;

    [[nodiscard]] std::tm localNow() const { return toLocal(wall()); }
    [[nodiscard]] static std::tm toLocal(std::time_t time);
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double monotonic() const override;
    [[nodiscard]] std::time_t wall() const override;
};

}  // namespace engine
