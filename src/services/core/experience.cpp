/*
 * Fills a table of level ends and answers lookups in it, by level or by total.
 */
#include "services/core/experience.h"

#include <algorithm>
#include <cmath>

namespace spades {

Experience::Experience() {
    constexpr std::size_t kFirstComputed = 7;
    for (std::size_t i = kFirstComputed; i < thresholds_.size(); ++i) {
        // Entry 7 is 345 + 50 * sqrt(7), cut to 477. Each entry builds on the cut one before.
        thresholds_[i] = static_cast<int>(thresholds_[i - 1] + 50 * std::sqrt(static_cast<double>(i)));
    }
}

int Experience::nextLevelExperience(int level) const {
    return thresholds_[static_cast<std::size_t>(std::clamp(level, 0, kLastLevel - 1))];
}

int Experience::currentLevelExperience(int level) const {
    return level < 1 ? 0 : nextLevelExperience(level - 1);
}

int Experience::levelOf(int total) const {
    // A total of 20 gives 2; a negative one is raised to 1.
    return std::max(1, static_cast<int>(std::ranges::upper_bound(thresholds_, total) - thresholds_.begin()));
}

}  // namespace spades
