/*
 * Reads the system's monotonic and calendar clocks, and splits a time into local fields with
 * `localtime_r`, which fills the caller's own struct.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {

std::tm Clock::toLocal(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

double SystemClock::monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::time_t SystemClock::wall() const {
    return std::time(nullptr);
}

}  // namespace engine
