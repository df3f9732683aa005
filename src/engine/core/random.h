#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

/// The generator behind every draw of the game, a 32-bit Mersenne Twister. For the rendering thread only.
class Random {
public:
    /// Without a seed, one is taken from the system's random device.
    explicit Random(std::optional<std::uint32_t> seed = std::nullopt);
    ~Random();

    void seed(std::uint32_t seed);
    /// Uniform over `low` to `high`, both included; `low` when the range is empty.
    [[nodiscard]] int between(int low, int high);
    /// Uniform over `middle` plus or minus `variance`.
    [[nodiscard]] float around(float middle, float variance);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
