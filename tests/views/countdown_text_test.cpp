/*
 * Checks how a number of seconds left is written in hours and minutes, with a blank in place of
 * absent hours.
 */
#include "views/countdown_text.h"

#include <gtest/gtest.h>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades::test {
namespace {

TEST(CountdownText, CountsABegunMinuteAndNeverReadsSixty) {
    const TestDevice device;
    const CoreServices services;
    // Minutes count from one and stop at 59: 18130 s is 5 h 2 min 10 s and reads "5h 3m", while
    // 21599 s would reach 60 and stays at 59. Below zero reads as zero does.
    const std::pair<float, const char*> cases[] = {
        {21599, "5h 59m"}, {18130, "5h 3m"}, {3600, "1h 1m"}, {3599, " 59m"}, {540, " 10m"},
        {539.9f, " 9m"},   {59, " 1m"},      {0, " 1m"},      {-200, " 1m"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

}  // namespace
}  // namespace spades::test
