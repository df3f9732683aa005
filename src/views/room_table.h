#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "services/core/stored_keys.h"

namespace spades {

/// One room in which a match can be played. From `minBet` to `maxBet` is always a whole number of steps.
struct RoomInfo {
    int unlockLevel;  ///< the level needed to enter
    int minBet;       ///< the smallest stake, and the coins needed to enter
    int maxBet;
    int betStep;
};

/// Indexed by the stored "selectedroom".
// clang-format off
inline constexpr std::array<RoomInfo, kRoomCount> roomTable{{
    {  1,      10,        50,      10},
    {  2,      20,       100,      10},
    {  3,      30,       200,      10},
    {  4,      50,       300,      50},
    {  5,     100,       500,      50},
    {  7,     100,       800,     100},
    {  9,     200,     1'000,     100},
    { 11,     200,     2'000,     100},
    { 13,     500,     3'000,     500},
    { 15,   1'000,     5'000,     500},
    { 17,   2'000,    10'000,   1'000},
    { 20,   5'000,    20'000,   1'000},
    { 25,  10'000,    30'000,   1'000},
    { 30,  20'000,    40'000,   2'000},
    { 35,  30'000,    50'000,   2'000},
    { 40,  40'000,    60'000,   5'000},
    { 45,  50'000,    75'000,   5'000},
    { 50, 100'000,   200'000,  10'000},
    { 60, 200'000,   300'000,  10'000},
    { 70, 300'000,   400'000,  10'000},
    { 80, 400'000,   500'000,  10'000},
    { 90, 500'000,   800'000,  50'000},
    {100, 500'000, 1'000'000,  50'000},
    {101, 500'000, 2'000'000, 100'000},
}};
// clang-format on

static_assert(std::ranges::all_of(roomTable, [](const RoomInfo& room) {
    return room.minBet < room.maxBet && (room.maxBet - room.minBet) % room.betStep == 0;
}));

/// `index` is one of the `kRoomCount`, as `keys::selectedroom` always is.
constexpr const RoomInfo& roomInfo(int index) {
    return roomTable.at(static_cast<std::size_t>(index));
}

}  // namespace spades
