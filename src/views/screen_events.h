#pragma once

#include <algorithm>
#include <limits>

#include "services/core/settings.h"
#include "services/third_party_manager.h"

namespace spades {

/// Sends the usual analytics event of a screen, whose label repeats its action.
inline void logAction(const char* category, const char* action, int value = 0) {
    ThirdPartyManager::logEvent(category, action, action, value);
}

[[nodiscard]] inline int playerLevel() {
    return settings().playerXLevel.get();
}

/// The whole part of the balance, as far as the value of an event can hold it.
[[nodiscard]] inline int wholeCoins() {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(settings().coin.get(), Limits::min(), Limits::max()));
}

}  // namespace spades
