#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// A figure is a benchmark with a budget. Add one by defining it in any file of this folder:
//
//   const Figure kShuffle("shuffling a deck", millisecondsAtMost(0.01), [](benchmark::State& state) {
//       Deck deck;
//       while (state.KeepRunning()) deck.shuffleDeck();
//   });
//
// Times are the CPU time of the whole process, and the best of a few runs, so that a busy machine matters little.

namespace spades::bench {

struct Budget {
    enum class Kind { milliseconds, perSecond, reported };

    Kind kind;
    double limit;
    std::string unit;
    bool repeated = true;

    /// For a figure that takes long and comes out the same every time.
    [[nodiscard]] Budget once() const { return {kind, limit, unit, false}; }
};

/// For the time of one iteration.
[[nodiscard]] inline Budget millisecondsAtMost(double limit) {
    return {Budget::Kind::milliseconds, limit, "ms"};
}

/// For the number of iterations a second; `what` names one of them in the plural.
[[nodiscard]] inline Budget perSecondAtLeast(double limit, const std::string& what) {
    return {Budget::Kind::perSecond, limit, what + "/s"};
}

/// For anything else, which the benchmark measures itself and returns.
[[nodiscard]] inline Budget reportedAtMost(double limit, const std::string& unit) {
    return {Budget::Kind::reported, limit, unit};
}

/// Whether this run only checks that the figures run, so that a long one may cut its work short.
[[nodiscard]] bool isQuick();

/// Gives the figure up unless the game is in the state that it means to measure.
void require(bool holds, const char* otherwise);

class Figure {
public:
    Figure(const std::string& name, const Budget& budget, const std::function<void(benchmark::State&)>& measure);
    /// For a reported figure.
    Figure(const std::string& name, const Budget& budget, const std::function<double()>& measure);
};

}  // namespace spades::bench
