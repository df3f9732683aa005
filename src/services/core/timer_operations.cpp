#include "services/core/timer_operations.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/platform.h"

namespace spades {
namespace {

constexpr int kSecondsPerDay = 86400;

struct Field {
    const char* name;
    int std::tm::*member;
};

constexpr std::array<Field, 6> kFields{{
    {"sec", &std::tm::tm_sec},
    {"min", &std::tm::tm_min},
    {"hour", &std::tm::tm_hour},
    {"day", &std::tm::tm_mday},
    {"month", &std::tm::tm_mon},
    {"year", &std::tm::tm_year},
}};

/// A moment kept in six keys of the store.
struct Stamp {
    engine::Store& store;
    std::string_view prefix;
    std::string_view id;

    [[nodiscard]] std::string key(const Field& field) const { return fmt::format("{}{}{}", prefix, field.name, id); }

    void write(const std::tm& moment) const {
        for (const Field& field : kFields) store.setInt(key(field), moment.*field.member);
    }

    [[nodiscard]] std::tm read() const {
        std::tm moment{};
        for (const Field& field : kFields) moment.*field.member = store.getInt(key(field));
        return moment;
    }
};

Stamp startOf(engine::Store& store, std::string_view id) {
    return {store, "start_time_", id};
}

Stamp savedStamp() {
    return {engine::store(), "saved_time_", ""};
}

std::string timeKey(std::string_view id) {
    return fmt::format("time{}", id);
}

/// A stored time of the whole duration means that the countdown has not started, so one that runs never stores it:
/// when it has all of its time left, or a fraction more with the clock set back, it stores a second less. Nothing reads
/// the number beyond that, since the time left follows from the start.
void storeTimeLeft(engine::Store& store, std::string_view id, float duration, float left) {
    const int seconds = static_cast<int>(left);
    const int whole = static_cast<int>(duration);
    store.setInt(timeKey(id), seconds == whole ? whole - 1 : seconds);
}

void start(engine::Store& store, std::string_view id, float duration, const std::tm& now) {
    startOf(store, id).write(now);
    storeTimeLeft(store, id, duration, duration);
}

std::tm localNow() {
    return engine::platform().clock.localNow();
}

bool isInLaterMonth(const std::tm& now, const std::tm& start) {
    return now.tm_year > start.tm_year || now.tm_mon > start.tm_mon;
}

/// Wide and then clamped, since the store may hold any numbers; the result leaves room for a duration.
int secondsBetween(const std::tm& start, const std::tm& now) {
    const auto intoMonth = [](const std::tm& t) {
        return ((std::int64_t{t.tm_mday} * 24 + t.tm_hour) * 60 + t.tm_min) * 60 + t.tm_sec;
    };
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(intoMonth(now) - intoMonth(start), -kLimit, kLimit));
}

}  // namespace

float timerOperations::calculateTimeLeft(engine::Store& store, float duration, std::string_view id) {
    const std::tm now = localNow();
    if (static_cast<float>(store.getInt(timeKey(id), static_cast<int>(duration))) == duration) {
        start(store, id, duration, now);
        return duration;
    }
    const std::tm started = startOf(store, id).read();
    const float left = isInLaterMonth(now, started) ? 0 : duration - static_cast<float>(secondsBetween(started, now));
    storeTimeLeft(store, id, duration, left);
    return left;
}

int timerOperations::forceTimeIsUp(engine::Store& store, float /*duration*/, std::string_view id) {
    store.setInt(timeKey(id), 0);
    startOf(store, id).write(engine::Clock::toLocal(engine::platform().clock.wall() - kSecondsPerDay));
    return 1;
}

void timerOperations::setCurrentDate() {
    savedStamp().write(localNow());
}

bool timerOperations::CheckWhetherTimeIsUp(int seconds) {
    const std::tm now = localNow();
    const std::tm saved = savedStamp().read();
    return isInLaterMonth(now, saved) || secondsBetween(saved, now) >= (seconds == -1 ? kSecondsPerDay : seconds);
}

int timerOperations::TimeDiff(const std::tm& start) {
    return secondsBetween(start, localNow());
}

float Countdown::timeLeft() const {
    return timerOperations::calculateTimeLeft(engine::store(), duration, id);
}

void Countdown::forceTimeIsUp() const {
    timerOperations::forceTimeIsUp(engine::store(), duration, id);
}

void Countdown::start() const {
    spades::start(engine::store(), id, duration, localNow());
}

void Countdown::storeTimeLeft(float seconds) const {
    spades::storeTimeLeft(engine::store(), id, duration, seconds);
}

std::string timeconversion::convertToTimeFormat(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string timeconversion::convertToHourFormat(int seconds) {
    return fmt::format("{:0>5}", convertToTimeFormat(seconds));
}

}  // namespace spades
