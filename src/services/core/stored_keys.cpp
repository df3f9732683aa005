/*
 * Guards the edges of stored integers: a counter stops at the largest int, and a bad index reads
 * as 0.
 */
#include "services/core/stored_keys.h"

#include <limits>

namespace spades {

void IntKey::increment() const {
    if (const int value = get(); value < std::numeric_limits<int>::max()) set(value + 1);
}

int IndexKey::get() const {
    const int value = engine::store().getInt(name, fallback);
    return value >= 0 && value < count ? value : 0;
}

}  // namespace spades
