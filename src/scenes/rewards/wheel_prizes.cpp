/*
 * Picks two bands of prizes by the player's level and draws the wheel's segments from them in
 * turn.
 */
#include "scenes/rewards/wheel_prizes.h"

#include <algorithm>
#include <limits>

namespace spades {
namespace {

struct BandsUpTo {
    int level;
    PrizeBands bands;
};

// clang-format off
constexpr BandsUpTo wheelPrizeBands[] = {
    {11, {{0, 2}, {2, 3}}},
    {15, {{0, 2}, {2, 4}}},
    {20, {{1, 3}, {3, 6}}},
    {30, {{1, 5}, {5, 8}}},
    {50, {{2, 5}, {5, 9}}},
    {60, {{2, 6}, {6, 10}}},
    {70, {{3, 6}, {6, 11}}},
    {80, {{4, 7}, {7, 12}}},
    {std::numeric_limits<int>::max(), {{4, 8}, {8, 13}}},
};
// clang-format on

}  // namespace

PrizeBands determinePriceRange(int level) {
    // Finds the first row whose level is not below the player's: 11 takes the first row, 12 the
    // second. The rows must stay in ascending order, and the last one catches every higher level,
    // so there is always a row to dereference.
    return std::ranges::lower_bound(wheelPrizeBands, level, {}, &BandsUpTo::level)->bands;
}

WheelSegments drawWheelSegments(int level, engine::Random& random) {
    WheelSegments segments{};
    const auto fillEveryOther = [&](std::size_t first, PrizeBand band) {
        for (std::size_t i = first; i < segments.size(); i += 2) {
            // Segments are drawn independently, so a prize may repeat.
            segments[i] = wheelPrizes.at(static_cast<std::size_t>(random.between(band.first, band.last)));
        }
    };
    const PrizeBands bands = determinePriceRange(level);
    fillEveryOther(0, bands.evenBand);
    fillEveryOther(1, bands.oddBand);
    return segments;
}

}  // namespace spades
