/*
 * Drives the countdowns and the saved stamp with a settable clock and checks what they leave in
 * the store. A countdown keeps its time left there and the local time at which it began. Reading
 * one begins it if it has not begun, works out the time left from the start and writes that back,
 * so the order of readings, writes and clock changes inside a test matters.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ctime>
#include <functional>
#include <string_view>

#include "services/core/timer_operations.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

using engine::store;

/// The device's clock starts at 10:00:00 on 5 March 2027.
class Countdowns : public testing::Test {
protected:
    test::TestDevice device;
};

TEST_F(Countdowns, RunOnTheLocalCalendarAndEndWithTheMonth) {
    // Nothing is stored yet, so this reading also begins the countdown, and 10:00:00 is the start
    // that the cases below are measured from.
    EXPECT_EQ(bonusTimer.timeLeft(), 3600);

    struct Case {
        const char* name;
        int year, month, day, hour, minute;
        float left;
    };
    const Case cases[] = {
        {"ten minutes on", 2027, 3, 5, 10, 10, 3000},   {"the next day", 2027, 3, 6, 10, 0, 3600 - 86400},
        {"the clock set back", 2027, 3, 5, 9, 0, 7200}, {"the next month", 2027, 4, 1, 0, 0, 0},
        {"the next year", 2028, 1, 1, 0, 0, 0},
    };
    for (const Case& each : cases) {
        // The stored 3599 does not enter the result, which comes from the start: ten minutes on
        // leaves 3600 - 600 = 3000.
        bonusTimer.storeTimeLeft(3599);
        device.clock.setLocal(each.year, each.month, each.day, each.hour, each.minute, 0);
        EXPECT_EQ(bonusTimer.timeLeft(), each.left) << each.name;
        EXPECT_EQ(store().getFloat("time"), each.left) << each.name;
        // The reading before this one stored its result. Reading again must not take the elapsed
        // time off twice.
        EXPECT_EQ(bonusTimer.timeLeft(), each.left) << each.name << ", read again";
    }
}

TEST_F(Countdowns, StartAgainWhenTheWholeDurationIsStored) {
    // Stores 0 and also moves the start a day back, hence 21600 - 86400 and not 0 at the next
    // reading.
    spinTimer.forceTimeIsUp();
    EXPECT_EQ(store().getInt("timespin", -1), 0);
    EXPECT_EQ(spinTimer.timeLeft(), 21600 - 86400);

    // The whole duration in the store marks a countdown that has not begun, so the next reading
    // stamps the present as its start. March is month 2 and 2027 is year 127.
    store().setInt("timespin", 21600);
    EXPECT_EQ(spinTimer.timeLeft(), 21600);
    EXPECT_EQ(store().getInt("start_time_dayspin"), 5);
    EXPECT_EQ(store().getInt("start_time_monthspin"), 2);
    EXPECT_EQ(store().getInt("start_time_yearspin"), 127);
}

// Whatever reads or writes a countdown in the second in which it began, an hour later it is over.
TEST_F(Countdowns, OneJustBegunIsNeverTakenForOneNotBegun) {
    const struct {
        const char* name;
        std::function<void()> begin;
    } cases[] = {
        {"begun by its first reading", [] { (void)bonusTimer.timeLeft(); }},
        {"then read again",
         [] {
             (void)bonusTimer.timeLeft();
             (void)bonusTimer.timeLeft();
         }},
        {"begun by its owner", [] { bonusTimer.start(); }},
        {"then read",
         [] {
             bonusTimer.start();
             (void)bonusTimer.timeLeft();
         }},
        {"then stored whole",
         [] {
             bonusTimer.start();
             bonusTimer.storeTimeLeft(3600);
         }},
        {"then stored with the clock set back",
         [] {
             bonusTimer.start();
             // Cut to an integer, 3600.5 is 3600 too, so a value above the whole could also pass
             // for the mark of a countdown not begun.
             bonusTimer.storeTimeLeft(3600.5f);
         }},
    };
    for (const auto& each : cases) {
        // Marks the countdown as not begun, so that the hour which the previous case let pass does
        // not count here.
        store().setInt("time", 3600);
        each.begin();
        // With 3600 left in the store, the next reading would begin the countdown afresh, and an
        // hour later 3600 would remain instead of 0.
        EXPECT_NE(store().getInt("time"), 3600) << each.name;
        device.clock.advance(3600);
        EXPECT_EQ(bonusTimer.timeLeft(), 0) << each.name;
    }
}

TEST_F(Countdowns, SurviveADamagedStart) {
    bonusTimer.start();
    bonusTimer.storeTimeLeft(1);
    // The day now less this one, 5 + 2147483648, does not fit an int. The countdown must still
    // come out as over.
    store().setInt("start_time_day", INT_MIN);
    EXPECT_LT(bonusTimer.timeLeft(), 0);
}

// A limit of -1 stands for a day: 86399 seconds after the stamp it is not up, at 86400 it is. A
// limit of 60 is taken as seconds.
TEST_F(Countdowns, TheSavedStampIsUpAfterADay) {
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1)) << "never stamped";
    timerOperations::setCurrentDate();
    device.clock.advance(86399);
    EXPECT_FALSE(timerOperations::CheckWhetherTimeIsUp(-1));
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(60));
    device.clock.advance(1);
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1));
}

/// The six fields of a stamp as the store holds them: seconds, minutes, hours, day of the month, month from 0, years
/// since 1900.
using Stamp = std::array<int, 6>;
// The order must match the fields of Stamp, because the two are paired by index.
constexpr std::array kFieldNames{"sec", "min", "hour", "day", "month", "year"};

// Builds each key from prefix, field name and id, such as "start_time_dayspin". A field that is
// not stored reads as -1, since 0 is a real month or second.
Stamp stampIn(std::string_view prefix, std::string_view id = "") {
    Stamp fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields.at(i) = store().getInt(fmt::format("{}{}{}", prefix, kFieldNames.at(i), id), -1);
    }
    return fields;
}

TEST_F(Countdowns, StampsAreTheRawFieldsOfTheLocalTime) {
    device.clock.setLocal(2027, 3, 5, 10, 20, 30);
    timerOperations::setCurrentDate();
    EXPECT_EQ(stampIn("saved_time_"), (Stamp{30, 20, 10, 5, 2, 127}));

    // On the first of a month, lowering the day field alone would give day 0. The stamp has to be
    // a real date.
    device.clock.setLocal(2027, 3, 1, 8, 0, 0);
    EXPECT_EQ(timerOperations::forceTimeIsUp(store(), 3600, "spin"), 1);
    EXPECT_EQ(store().getInt("timespin", -1), 0);
    EXPECT_EQ(stampIn("start_time_", "spin"), (Stamp{0, 0, 8, 28, 1, 127})) << "a day back, in February";
}

// A stamp of another month or year is up, even one that lies ahead. Within the month the days and
// the clock are compared: the 20th gives 5 - 20 = -15 days, which is below the limit. A limit of
// -2 is compared as it stands, and 0 seconds passed already exceed it.
TEST_F(Countdowns, TheSavedStampCountsTheDayOfTheMonthAndEndsWithTheMonth) {
    struct Case {
        const char* name;
        Stamp stamp;
        int seconds;
        bool up;
    };
    // Now is 10:00:00 on 5 March 2027.
    const Case cases[] = {
        {"23 hours earlier", {0, 0, 11, 4, 2, 127}, -1, false},
        {"24 hours earlier", {0, 0, 10, 4, 2, 127}, -1, true},
        {"a minute earlier", {0, 59, 9, 5, 2, 127}, 60, true},
        {"59 seconds earlier", {1, 59, 9, 5, 2, 127}, 60, false},
        {"later in the month", {0, 0, 10, 20, 2, 127}, 60, false},
        {"late last month", {59, 59, 23, 28, 1, 127}, -1, true},
        {"last year, later in the year", {0, 0, 10, 5, 11, 126}, -1, true},
        {"next year, earlier in the year", {0, 0, 10, 5, 0, 128}, -1, true},
        {"just now, with another negative limit", {0, 0, 10, 5, 2, 127}, -2, true},
    };
    for (const Case& each : cases) {
        for (std::size_t i = 0; i < each.stamp.size(); ++i) {
            store().setInt(fmt::format("saved_time_{}", kFieldNames.at(i)), each.stamp.at(i));
        }
        EXPECT_EQ(timerOperations::CheckWhetherTimeIsUp(each.seconds), each.up) << each.name;
    }
}

TEST_F(Countdowns, IdleTimeCountsOnlyTheDayOfTheMonthAndTheClock) {
    std::tm start{};
    start.tm_year = 127;
    start.tm_mon = 2;
    start.tm_mday = 4;
    start.tm_hour = 9;
    start.tm_min = 58;
    start.tm_sec = 30;
    EXPECT_EQ(timerOperations::TimeDiff(start), 86400 + 90);
    // The days now give 5 - 28 = -23, so the result is negative although the start lies in the
    // past.
    start.tm_mon = 1;
    start.tm_mday = 28;
    EXPECT_EQ(timerOperations::TimeDiff(start), -23 * 86400 + 90) << "the month does not count";
}

}  // namespace
}  // namespace spades
