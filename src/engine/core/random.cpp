/*
 * Wraps a Mersenne Twister, hidden in `State` so that the header need not include `<random>`;
 * equal seeds followed by equal calls repeat the same draws.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

struct Random::State {
    std::mt19937 generator;
};

Random::Random(std::optional<std::uint32_t> seed)
    : state_(std::make_unique<State>(State{std::mt19937(seed ? *seed : std::random_device{}())})) {}

Random::~Random() = default;

void Random::seed(std::uint32_t seed) {
    state_->generator.seed(seed);
}

int Random::between(int low, int high) {
    // The distribution requires `low <= high`; a reversed range is undefined behaviour there.
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(state_->generator);
}

float Random::around(float middle, float variance) {
    return middle + variance * std::uniform_real_distribution<float>(-1, 1)(state_->generator);
}

}  // namespace engine
