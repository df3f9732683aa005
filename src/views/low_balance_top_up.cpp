/*
 * Works out and shows the coins given to a player whose balance has fallen below the smallest
 * stake.
 */
#include "views/low_balance_top_up.h"

#include "views/screen_events.h"

namespace spades {

int topUpAmount(float balance) {
    // Caps the sum before the cast, since converting a double beyond the range of int is
    // undefined. A balance of -5 gives 15.
    constexpr double kMost = std::numeric_limits<int>::max();
    return balance < kLowBalance ? static_cast<int>(std::min(kLowBalance - double{balance}, kMost)) : 0;
}

int lowBalanceTopUp(Screen& screen, const char* category, RewardCoin overlay) {
    const float balance = settings().coin.get();
    if (balance >= kLowBalance) return 0;

    logAction(category, "NO_COIN", playerLevel());
    overlay.amount = topUpAmount(balance);
    overlay.show(screen);
    return overlay.amount;
}

}  // namespace spades
