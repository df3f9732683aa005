/*
 * Checks the level thresholds and the random awards that depend on the player's level. The random
 * tests draw many times, collect the results in a set and compare it with what is possible, which
 * catches both a value out of range and one that does not turn up. The award tests need a device
 * and the services, because level and award are kept in settings.
 */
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
    const std::pair<int, int> ends[] = {{1, 20},    {2, 48},    {3, 99},      {4, 159},        {5, 248},
                                        {6, 345},   {7, 477},   {8, 618},     {9, 768},        {10, 926},
                                        {20, 2882}, {25, 4078}, {100, 33337}, {1000, 1054183}, {2899, 5202662}};
    // The end of a level is the first point of the next. Level 1 ends at 20, so 19 points are
    // still level 1 and 20 are level 2.
    for (const auto& [level, end] : ends) {
        EXPECT_EQ(table.nextLevelExperience(level), end);
        EXPECT_EQ(table.currentLevelExperience(level + 1), end);
        EXPECT_EQ(table.levelOf(end - 1), level);
        EXPECT_EQ(table.levelOf(end), level + 1);
    }
    // Levels below 1 begin at 0 like level 1, and negative experience is level 1.
    EXPECT_EQ(table.currentLevelExperience(INT_MIN), 0);
    EXPECT_EQ(table.currentLevelExperience(0), 0);
    EXPECT_EQ(table.currentLevelExperience(1), 0);
    EXPECT_EQ(table.levelOf(0), 1);
    EXPECT_EQ(table.levelOf(-5), 1);
    // 2900 is the last level. Beyond it the threshold stays at its start, and INT_MAX plus one
    // must not overflow on the way.
    EXPECT_EQ(table.levelOf(INT_MAX), 2900);
    EXPECT_EQ(table.nextLevelExperience(INT_MAX), table.currentLevelExperience(2900));
}

TEST(Awards, GrowWithTheLevel) {
    const test::TestDevice device;
    const CoreServices services;
    struct Case {
        int type, level, least, most, step;
    };
    // clang-format off
    // 4 the hourly gift, 5 a watched video, 7 the level-up bonus, and 6, which nothing gives, is worked out like 7.
    // Any other kind is a fixed 10.
    const Case cases[] = {
        {4, 9, 450, 550, 50},     {4, 10, 500, 1500, 100},   {4, 19, 1400, 2400, 100}, {4, 20, 1500, 3000, 150},
        {4, 49, 5850, 7350, 150}, {4, 50, 8000, 12000, 200}, {4, 1, 50, 150, 50},      {4, -7, 50, 150, 50},
        {5, 1, 50, 150, 50},      {5, 4, 200, 300, 50},      {5, 5, 100, 900, 100},    {5, 60, 5600, 6400, 100},
        {7, 1, 100, 300, 100},    {7, 10, 1000, 3000, 200},  {7, 20, 3000, 6000, 300}, {7, 50, 16000, 24000, 400},
        {6, 1, 100, 300, 100},    {6, 49, 11700, 14700, 300},
        {3, 30, 10, 10, 1},       {8, 30, 10, 10, 1},        {0, 1, 10, 10, 1},
    };
    // clang-format on
    for (const Case& each : cases) {
        settings().playerXLevel.set(each.level);
        std::set<int> drawn;
        std::set<int> possible;
        // The longest row has 21 possible amounts, so with even chances a thousand draws
        // practically cannot miss one.
        for (int i = 0; i < 1000; ++i) drawn.insert(Operations::getAwardAmount(each.type));
        // Lists the row's amounts with both ends: 50 to 150 in steps of 50 gives 50, 100 and 150.
        for (int amount = each.least; amount <= each.most; amount += each.step) possible.insert(amount);
        EXPECT_EQ(drawn, possible) << "type " << each.type << " at level " << each.level;
    }
}

TEST(RandomNumbers, ReachBothEndsAndNoFurther) {
    const test::TestDevice device;
    EXPECT_EQ(Operations::getRandomNumber(5, 5), 5);
    std::set<int> drawn;
    // 5000 draws for 100 numbers, about 50 each, so that a missing number points to the range and
    // not to chance.
    for (int i = 0; i < 5000; ++i) drawn.insert(Operations::getRandomNumber(1, 100));
    EXPECT_EQ(drawn.size(), 100U);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 100);
}

TEST(Awards, AreStoredForTheVideoThatEarnsThem) {
    const test::TestDevice device;
    const CoreServices services;
    const auto stored = [] { return std::pair(keys::increasecoin.get(), keys::increasecoinextra.get()); };

    // A negative first argument is the amount itself, not a kind of award, and is stored as given.
    EXPECT_EQ(Operations::setAwardAmount(-100, true), -100);
    EXPECT_EQ(stored(), std::pair(-100, -100));
    const int amount = Operations::setAwardAmount(kVideoAward, false);
    // With false the extra amount is set to 0, which also clears the -100 left by the call before.
    EXPECT_EQ(stored(), std::pair(amount, 0));
    settings().playerXLevel.set(30);
    const int doubled = Operations::setAwardAmount(kLevelUpAward, true);
    EXPECT_EQ(stored(), std::pair(doubled, doubled));
    // The returned amount is the single one, stored in both places. At level 30 a level-up award
    // is a multiple of 300.
    EXPECT_EQ(doubled % 300, 0);
}

}  // namespace
}  // namespace spades
