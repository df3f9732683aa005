#include <gtest/gtest.h>

#include <climits>
#include <functional>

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
        bonusTimer.storeTimeLeft(3599);
        device.clock.setLocal(each.year, each.month, each.day, each.hour, each.minute, 0);
        EXPECT_EQ(bonusTimer.timeLeft(), each.left) << each.name;
        EXPECT_EQ(store().getFloat("time"), each.left) << each.name;
    }
}

TEST_F(Countdowns, StartAgainWhenTheWholeDurationIsStored) {
    spinTimer.forceTimeIsUp();
    EXPECT_EQ(store().getInt("timespin", -1), 0);
    EXPECT_EQ(spinTimer.timeLeft(), 21600 - 86400);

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
             bonusTimer.storeTimeLeft(3600.5f);
         }},
    };
    for (const auto& each : cases) {
        store().setInt("time", 3600);
        each.begin();
        EXPECT_NE(store().getInt("time"), 3600) << each.name;
        device.clock.advance(3600);
        EXPECT_EQ(bonusTimer.timeLeft(), 0) << each.name;
    }
}

TEST_F(Countdowns, SurviveADamagedStart) {
    bonusTimer.start();
    bonusTimer.storeTimeLeft(1);
    store().setInt("start_time_day", INT_MIN);
    EXPECT_LT(bonusTimer.timeLeft(), 0);
}

TEST_F(Countdowns, TheSavedStampIsUpAfterADay) {
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1)) << "never stamped";
    timerOperations::setCurrentDate();
    device.clock.advance(86399);
    EXPECT_FALSE(timerOperations::CheckWhetherTimeIsUp(-1));
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(60));
    device.clock.advance(1);
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1));
}

}  // namespace
}  // namespace spades
