/*
 * Turns a balance and the room table into stakes: a ready choice for playing at once, and the
 * steps of a slider.
 */
#include "scenes/lobby/stakes.h"

#include <algorithm>
#include <cstdint>

namespace spades {
namespace {

/// Balances outgrow an int, so they are cut to `limit` first.
int wholeUpTo(float coins, int limit) {
    return static_cast<int>(std::clamp<double>(coins, 0, limit));
}

}  // namespace

PlayNowChoice choosePlayNow(float coins, int level) {
    for (int index = kRoomCount - 1; index >= 0; --index) {
        const RoomInfo& room = roomInfo(index);
        // With 5000 coins, a smallest stake of 100 and steps of 250, most is 2500. Taking off
        // (2500 - 100) % 250 = 150 leaves 2350, which is nine whole steps above the smallest.
        const int most = wholeUpTo(coins / 2, room.maxBet);
        if (room.unlockLevel <= level && room.minBet <= most)
            return {index, most - (most - room.minBet) % room.betStep};
    }
    return {0, wholeUpTo(coins, roomInfo(0).minBet)};
}

StakeRange::StakeRange(const RoomInfo& room, float coins)
    : smallest_(room.minBet),
      largest_(std::max(room.minBet, wholeUpTo(coins, room.maxBet))),
      steps_((largest_ - smallest_) / room.betStep) {}

int StakeRange::stakeAt(int step) const {
    if (steps_ == 0) return smallest_;
    // The product is formed in 64 bits, as it can outgrow an int. From 100 to 1000 in 4 steps,
    // step 1 gives 100 + 900 / 4 = 325 and step 4 exactly 1000.
    return smallest_ + static_cast<int>(std::int64_t{largest_ - smallest_} * step / steps_);
}

}  // namespace spades
