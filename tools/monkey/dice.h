#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/random.h"

namespace spades::monkey {

/// The monkey's own source of chance, apart from the game's.
class Dice : public engine::Random {
public:
    using Random::Random;

    [[nodiscard]] bool oneIn(int n) { return between(1, n) == 1; }
    [[nodiscard]] float fraction() { return around(0.5f, 0.5f); }

    /// `choices` is not empty.
    [[nodiscard]] auto pick(const auto& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    [[nodiscard]] T pick(std::initializer_list<T> choices) {
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }
};

}  // namespace spades::monkey
