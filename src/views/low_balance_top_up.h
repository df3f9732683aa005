#pragma once

#include "views/reward_coin.h"

namespace spades {

/// Nobody is left with less than the smallest stake of all.
inline constexpr int kLowBalance = 10;

/// The coins that raise `balance` towards `kLowBalance`; 0 when it is there already.
[[nodiscard]] int topUpAmount(float balance);

/// When the balance is low, reports "NO_COIN" under the analytics `category` and shows `overlay` with the top-up as its
/// amount, to be credited as it closes. Returns that amount, or 0.
int lowBalanceTopUp(Screen& screen, const char* category, RewardCoin overlay);

}  // namespace spades
