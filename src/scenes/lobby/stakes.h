#pragma once

#include "views/room_table.h"

namespace spades {

struct PlayNowChoice {
    int room;
    int stake;

    friend bool operator==(PlayNowChoice, PlayNowChoice) = default;
};

/// The best open room, and the largest stake in it, that risk no more than half of the coins. Failing that, the first
/// room with as much of its smallest stake as there is.
[[nodiscard]] PlayNowChoice choosePlayNow(float coins, int level);

/// The stakes that a player can choose in a room. Where the coins end below the room's largest stake, the steps are
/// stretched so that the last one is all of them.
class StakeRange {
public:
    StakeRange(const RoomInfo& room, float coins);

    [[nodiscard]] int smallest() const { return smallest_; }
    /// Never below `smallest`.
    [[nodiscard]] int largest() const { return largest_; }
    /// 0 when there is nothing to choose.
    [[nodiscard]] int steps() const { return steps_; }
    /// For `step` from 0 to `steps`.
    [[nodiscard]] int stakeAt(int step) const;

private:
    int smallest_;
    int largest_;
    int steps_;
};

}  // namespace spades
