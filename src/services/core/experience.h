#pragma once

#include <array>
#include <cstdint>

namespace spades {

/// The totals of experience at which the levels end. Level 1 begins at 0. Cheap: make one where it is needed.
class Experience {
public:
    static constexpr int kLastLevel = 2900;

    Experience();

    /// The total at which `level` ends. The last level never ends, and gives the total at which it begins.
    [[nodiscard]] int nextLevelExperience(int level) const;
    /// The total at which `level` begins.
    [[nodiscard]] int currentLevelExperience(int level) const;
    /// A total equal to a threshold belongs to the higher level.
    [[nodiscard]] int levelOf(int total) const;

private:
    std::array<int, kLastLevel> thresholds_{0, 20, 48, 99, 159, 248, 345};
};

/// A level with a total of experience.
struct Exp {
    Exp(int atLevel, std::int64_t withTotal) : level(atLevel), total(withTotal) {}

    int level;
    std::int64_t total;
};

}  // namespace spades
