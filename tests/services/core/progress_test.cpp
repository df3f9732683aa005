#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "services/core/core_services.h"
#include "services/core/experience.h"
#include "services/core/operations.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

TEST(ExperienceTable, HoldsTheThresholdsOfTheLevels) {
    const Experience table;
    const std::pair<int, int> ends[] = {{1, 20}, {6, 345}, {7, 477}, {8, 618}, {10, 926}, {20, 2882}, {25, 4078}};
    for (const auto& [level, end] : ends) {
        EXPECT_EQ(table.nextLevelExperience(level), end);
        EXPECT_EQ(table.currentLevelExperience(level + 1), end);
        EXPECT_EQ(table.levelOf(end - 1), level);
        EXPECT_EQ(table.levelOf(end), level + 1);
    }
    EXPECT_EQ(table.currentLevelExperience(INT_MIN), 0);
    EXPECT_EQ(table.levelOf(-5), 1);
    EXPECT_EQ(table.levelOf(INT_MAX), 2900);
    EXPECT_EQ(table.nextLevelExperience(INT_MAX), table.currentLevelExperience(2900));
}

TEST(Awards, GrowWithTheLevel) {
    const test::TestDevice device;
    const CoreServices services;
    struct Case {
        int type, level, least, most, step;
    };
    const Case cases[] = {
        {kHourlyGiftAward, 9, 450, 550, 50},     {kHourlyGiftAward, 10, 500, 1500, 100},
        {kHourlyGiftAward, 19, 1400, 2400, 100}, {kHourlyGiftAward, 20, 1500, 3000, 150},
        {kHourlyGiftAward, 49, 5850, 7350, 150}, {kHourlyGiftAward, 50, 8000, 12000, 200},
        {kHourlyGiftAward, -7, 50, 150, 50},     {kVideoAward, 4, 200, 300, 50},
        {kVideoAward, 5, 100, 900, 100},         {kLevelUpAward, 1, 100, 300, 100},
        {kSpareAward, 1, 100, 300, 100},         {3, 30, 10, 10, 1},
    };
    for (const Case& each : cases) {
        settings().playerXLevel.set(each.level);
        std::set<int> drawn;
        std::set<int> possible;
        for (int i = 0; i < 1000; ++i) drawn.insert(Operations::getAwardAmount(each.type));
        for (int amount = each.least; amount <= each.most; amount += each.step) possible.insert(amount);
        EXPECT_EQ(drawn, possible) << "type " << each.type << " at level " << each.level;
    }
}

TEST(Awards, AreStoredForTheVideoThatEarnsThem) {
    const test::TestDevice device;
    const CoreServices services;
    const auto stored = [] { return std::pair(keys::increasecoin.get(), keys::increasecoinextra.get()); };

    EXPECT_EQ(Operations::setAwardAmount(kNoCoinsAward, true), -100);
    EXPECT_EQ(stored(), std::pair(-100, -100));
    const int amount = Operations::setAwardAmount(kVideoAward, false);
    EXPECT_EQ(stored(), std::pair(amount, 0));
}

}  // namespace
}  // namespace spades
