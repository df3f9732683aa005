// Prints one line a figure: name, value, budget, and "ok" or "over". Fails when one is over or does not run.
//   --quick   runs each figure once, and fails only when one does not run
// Google Benchmark's own options work too, such as --benchmark_filter=hint.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "bench/figure.h"

namespace spades::bench {
namespace {

// The budget travels to the reporter with the results.
constexpr const char* kLimit = "limit";
constexpr const char* kKind = "kind";
constexpr const char* kValue = "value";

// Set by main, whereas the figures register themselves before main runs. So isQuick tells the
// truth only inside a measurement.
bool quick = false;

class BudgetReporter final : public benchmark::BenchmarkReporter {
public:
    int over = 0;
    int broken = 0;

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        // When a benchmark is repeated, the library reports its runs first and then a second batch
        // of aggregates such as the mean; one line a figure needs only the first.
        if (runs.empty() || runs.front().run_type == Run::RT_Aggregate) return;
        const Run& first = runs.front();
        // A run gets its limit only after it has succeeded, so one without it has failed, and one
        // failed repetition counts for the whole figure.
        if (!std::ranges::all_of(runs, [](const Run& run) { return run.counters.contains(kLimit); })) {
            fmt::print("{:<48} did not run: {}\n", first.run_name.function_name, first.error_message);
            ++broken;
            return;
        }

        const bool rate = kindOf(first) == Budget::Kind::perSecond;
        // The best run decides: the highest rate, or else the lowest cost. Runs of 0.6, 0.4 and
        // 0.5 ms against a limit of 0.5 give 0.4 and "ok".
        const auto [lowest, highest] = std::ranges::minmax_element(runs, {}, valueOf);
        const double value = valueOf(rate ? *highest : *lowest);
        const double limit = first.counters.at(kLimit);
        const bool ok = rate ? value >= limit : value <= limit;
        over += ok ? 0 : 1;
        fmt::print("{:<48} {:>10.{}f} {:<8} {} {:<8g} {}\n", first.run_name.function_name, value, value < 100 ? 3 : 0,
                   first.report_label, rate ? ">=" : "<=", limit, ok ? "ok" : "over");
        std::fflush(stdout);
    }

private:
    static Budget::Kind kindOf(const Run& run) {
        return static_cast<Budget::Kind>(static_cast<int>(run.counters.at(kKind).value));
    }

    static double valueOf(const Run& run) {
        if (kindOf(run) == Budget::Kind::reported) return run.counters.at(kValue);
        // The time covers all iterations: 0.3 s over 600 of them is 0.0005 s each, thus 0.5 ms or
        // 2,000 a second.
        const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        return kindOf(run) == Budget::Kind::perSecond ? 1 / seconds : seconds * 1000;
    }
};

}  // namespace

bool isQuick() {
    return quick;
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

Figure::Figure(const std::string& name, const Budget& budget, const std::function<double()>& measure)
    : Figure(name, budget, [measure](benchmark::State& state) {
          while (state.KeepRunning()) state.counters[kValue] = measure();
      }) {}

Figure::Figure(const std::string& name, const Budget& budget, const std::function<void(benchmark::State&)>& measure) {
    const bool reported = budget.kind == Budget::Kind::reported;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library's registry owns it
    auto* registered = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        try {
            measure(state);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
        // Without the limit the reporter takes the run for failed. That also covers a reported
        // figure whose value was never stored.
        if (state.error_occurred() || (reported && !state.counters.contains(kValue))) return;
        state.counters[kLimit] = budget.limit;
        state.counters[kKind] = static_cast<int>(budget.kind);
        state.SetLabel(budget.unit);
    });
    registered->MeasureProcessCPUTime();
    // The benchmark does its own measuring here, so the library must not repeat it to fill its
    // minimum time.
    if (reported) registered->Iterations(1);
    // A benchmark's own count of repetitions goes before the one on the command line.
    if (!budget.repeated) registered->Repetitions(1);
}

}  // namespace spades::bench

int main(int argc, char** argv) {
    std::vector<std::string> options(argv, argv + argc);
    using spades::bench::quick;
    // Taken out before the library sees it, as ReportUnrecognizedArguments would reject it and end
    // the program with 2.
    quick = std::erase(options, "--quick") > 0;
    // Placed after the program's name but before the user's options, so that a user's own value,
    // read later, wins.
    options.insert(options.begin() + 1, {quick ? "--benchmark_min_time=0.001" : "--benchmark_min_time=0.3",
                                         quick ? "--benchmark_repetitions=1" : "--benchmark_repetitions=3"});
    std::vector<char*> arguments(options.size());
    // These pointers lead into `options`, which must not change from here on.
    std::ranges::transform(options, arguments.begin(), [](std::string& option) { return option.data(); });
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    spades::bench::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.broken > 0 || (reporter.over > 0 && !quick) ? 1 : 0;
}
