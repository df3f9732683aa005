#pragma once

#include <array>

#include "engine/core/random.h"

namespace spades {

inline constexpr int kWheelSegmentCount = 16;

/// The coins on each segment, clockwise from the one that starts at the top.
using WheelSegments = std::array<int, kWheelSegmentCount>;

inline constexpr std::array wheelPrizes{250,    500,    1'000,   2'000,   5'000,   10'000,  15'000,
                                        25'000, 50'000, 100'000, 150'000, 250'000, 300'000, 500'000};

/// A range of indexes into `wheelPrizes`, both ends included.
struct PrizeBand {
    int first;
    int last;
};

/// Small and large prizes take turns round the wheel.
struct PrizeBands {
    PrizeBand evenBand;
    PrizeBand oddBand;
};

[[nodiscard]] PrizeBands determinePriceRange(int level);
[[nodiscard]] WheelSegments drawWheelSegments(int level, engine::Random& random);

}  // namespace spades
