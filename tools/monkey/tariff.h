#pragma once

#include <vector>

/// Every amount that the game may give away at a level. Written out again here, so that the game is not its own judge.
namespace spades::monkey::tariff {

using Amounts = std::vector<int>;

[[nodiscard]] Amounts gifts(int level);
[[nodiscard]] Amounts levelAwards(int level);
[[nodiscard]] Amounts videos(int level);
[[nodiscard]] Amounts prizes(int level);

}  // namespace spades::monkey::tariff
