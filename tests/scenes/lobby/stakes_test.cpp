/*
 * Checks how a number of coins and a level turn into a room and a stake, without starting the
 * game. Expected values are written out in full for the play-now choice and the room table, while
 * the ranges of stakes are expanded step by step and compared as lists.
 */
#include "scenes/lobby/stakes.h"

#include <gtest/gtest.h>

#include <tuple>

#include <vector>

namespace spades {
namespace {

// The last step counts too, so a range of zero steps still yields one stake.
std::vector<int> stakesOf(const StakeRange& range) {
    std::vector<int> stakes;
    for (int step = 0; step <= range.steps(); ++step) stakes.push_back(range.stakeAt(step));
    return stakes;
}

TEST(Stakes, PlayNowRisksAtMostHalfInTheBestOpenRoom) {
    // With 130 coins half is 65, so room 2, which starts at 30 in steps of 10, gives 60. With 59
    // half is 29.5, too little for that room, and room 1 gives 20. Where no room fits, room 0 is
    // played at its smallest stake or with the whole coins left, 5 of 5.5.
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
    // 47.9 coins cap the range at 47. The 37 above the minimum hold three steps of 10, which are
    // stretched to 12.33 each: 10, 22, 34, 47. Below 20 coins a single stake of 10 remains.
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

TEST(RoomTable, HoldsTheTwentyFourRooms) {
    const RoomInfo rooms[] = {
        {1, 10, 50, 10},
        {2, 20, 100, 10},
        {3, 30, 200, 10},
        {4, 50, 300, 50},
        {5, 100, 500, 50},
        {7, 100, 800, 100},
        {9, 200, 1000, 100},
        {11, 200, 2000, 100},
        {13, 500, 3000, 500},
        {15, 1000, 5000, 500},
        {17, 2000, 10000, 1000},
        {20, 5000, 20000, 1000},
        {25, 10000, 30000, 1000},
        {30, 20000, 40000, 2000},
        {35, 30000, 50000, 2000},
        {40, 40000, 60000, 5000},
        {45, 50000, 75000, 5000},
        {50, 100000, 200000, 10000},
        {60, 200000, 300000, 10000},
        {70, 300000, 400000, 10000},
        {80, 400000, 500000, 10000},
        {90, 500000, 800000, 50000},
        {100, 500000, 1000000, 50000},
        {101, 500000, 2000000, 100000},
    };
    // Stops here on a difference, as the loop below reads both tables with one index.
    ASSERT_EQ(std::size(roomTable), std::size(rooms));
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
        const RoomInfo& room = roomTable[i];
        EXPECT_EQ(std::tie(room.unlockLevel, room.minBet, room.maxBet, room.betStep),
                  std::tie(rooms[i].unlockLevel, rooms[i].minBet, rooms[i].maxBet, rooms[i].betStep))
            << "room index " << i;
    }
}

}  // namespace
}  // namespace spades
