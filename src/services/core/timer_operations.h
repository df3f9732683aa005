#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/store.h"

namespace spades {

/// Countdowns and a time stamp that outlive the process, kept in the store as fields of the local time. Elapsed time
/// counts days of the month, hours, minutes and seconds only: a later month or year ends every wait.
namespace timerOperations {

/// The seconds left of the countdown `id`; it is over at 0 or less. It starts now when it was never stored, or when
/// its stored time is the whole `duration`: a countdown that has started never stores that, so that the next reading
/// cannot take one just begun for one not begun.
float calculateTimeLeft(engine::Store& store, float duration, std::string_view id);
/// Ends a countdown of up to a day at once. Returns 1.
int forceTimeIsUp(engine::Store& store, float duration, std::string_view id);

/// Stamps the present moment, for `CheckWhetherTimeIsUp`.
void setCurrentDate();
/// Whether the stamp is at least that old, or was never made; -1 means a day.
[[nodiscard]] bool CheckWhetherTimeIsUp(int seconds);

/// The seconds from `start` to now.
[[nodiscard]] int TimeDiff(const std::tm& start);

}  // namespace timerOperations

/// One of the stored countdowns.
struct Countdown {
    std::string_view id;
    float duration;

    /// See `timerOperations::calculateTimeLeft`.
    [[nodiscard]] float timeLeft() const;
    void forceTimeIsUp() const;
    /// Starts it again from the present moment.
    void start() const;
    /// Keeps the time left of a countdown that runs, for the next `timeLeft`.
    void storeTimeLeft(float seconds) const;
};

/// The waits for the hourly gift and for the wheel's free spin.
inline constexpr Countdown bonusTimer{"", 3600};
inline constexpr Countdown spinTimer{"spin", 21600};

namespace timeconversion {

/// "2:05"
[[nodiscard]] std::string convertToTimeFormat(int seconds);
/// "02:05": despite its name, there are no hours.
[[nodiscard]] std::string convertToHourFormat(int seconds);

}  // namespace timeconversion
}  // namespace spades
