#include "scenes/lobby/stakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace spades {
namespace {

std::vector<int> stakesOf(const StakeRange& range) {
    std::vector<int> stakes;
    for (int step = 0; step <= range.steps(); ++step) stakes.push_back(range.stakeAt(step));
    return stakes;
}

TEST(Stakes, PlayNowRisksAtMostHalfInTheBestOpenRoom) {
    const struct {
        const char* what;
        float coins;
        int level;
        PlayNowChoice choice;
    } cases[] = {
        {"the room's largest stake", 200, 1, {0, 50}},
        {"rounded down to a step", 130, 3, {2, 60}},
        {"exactly the smallest stake", 60, 3, {2, 30}},
        {"a coin short of it", 59, 3, {1, 20}},
        {"no room within half", 15, 9, {0, 10}},
        {"not even the smallest stake", 5.5f, 1, {0, 5}},
        {"more coins than an int holds", 2e11f, 101, {23, 2'000'000}},
        {"the last room still locked", 2e11f, 100, {22, 1'000'000}},
    };
    for (const auto& c : cases) EXPECT_EQ(choosePlayNow(c.coins, c.level), c.choice) << c.what;
}

TEST(Stakes, TheCoinsCapAndStretchTheRange) {
    const std::pair<float, std::vector<int>> cases[] = {
        {2e11f, {10, 20, 30, 40, 50}}, {47.9f, {10, 22, 34, 47}}, {20, {10, 20}}, {19, {10}}, {10, {10}}, {-3, {10}},
    };
    for (const auto& [coins, stakes] : cases) EXPECT_EQ(stakesOf(StakeRange(roomInfo(0), coins)), stakes) << coins;
}

TEST(Stakes, WithEnoughCoinsEveryStepOfEveryRoomIsExact) {
    for (const RoomInfo& room : roomTable) {
        std::vector<int> expected;
        for (int stake = room.minBet; stake <= room.maxBet; stake += room.betStep) expected.push_back(stake);
        EXPECT_EQ(stakesOf(StakeRange(room, 1e7f)), expected);
    }
}

}  // namespace
}  // namespace spades
