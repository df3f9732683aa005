// spades-monkey: random play of the whole game from a seed, under watch. See monkey.h for what one run does.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <sstream>

#include "monkey/monkey.h"

namespace spades::monkey {
namespace {

struct Options {
    std::uint32_t seed = 1;
    int runs = 20;
    int events = 2000;
    bool trace = false;
};

/// Returns the exit status.
int play(std::uint32_t seed, const Options& options, std::FILE* report) {
    Tally tally;
    int done = 0;
    try {
        Monkey monkey(seed, tally, options.trace);
        for (; done < options.events; ++done) monkey.doSomething();
        monkey.finish();
    } catch (const std::exception& fault) {
        fmt::print(stderr, "After {} events: {}\n", done, fault.what());
        return EXIT_FAILURE;
    }
    for (const auto& [what, count] : tally) fmt::print(report, "{} {}\n", count, what);
    return EXIT_SUCCESS;
}

void addReport(int pipe, Tally& tally) {
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t size = 0; (size = read(pipe, chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), size);

    std::istringstream lines(text);
    long count = 0;
    for (std::string what; std::getline(lines >> count >> std::ws, what);) tally[what] += count;
}

/// Each run has a process of its own. So a crash, a sanitizer's report, a leak and an endless loop can all be laid at
/// the door of one seed, and no run leaves anything behind that its replay would lack.
bool survives(std::uint32_t seed, const Options& options, Tally& tally) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
    if (child == 0) {
        const rlim_t seconds = 60 + static_cast<rlim_t>(options.events) / 20;
        const rlimit limit{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
        std::exit(play(seed, options, fdopen(ends[1], "w")));
    }

    close(ends[1]);
    addReport(ends[0], tally);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "{}\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

void print(const Tally& tally) {
    std::string_view heading;
    for (const auto& [what, count] : tally) {
        const std::string_view next = std::string_view(what).substr(0, what.find(':'));
        if (std::exchange(heading, next) != next) fmt::print("{}\n", heading);
        fmt::print("{:>10} {}\n", count, what.substr(heading.size() + 1));
    }
}

}  // namespace
}  // namespace spades::monkey

int main(int argc, char** argv) try {
    using namespace spades::monkey;

    Options options;
    CLI::App parser("Plays Spades at random and watches its cards, its coins and that it never gets stuck.");
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seed", options.seed, "Of the first run; each further run takes the next");
    parser.add_option("--runs", options.runs, "How many, each on a device of its own")->check(CLI::PositiveNumber);
    parser.add_option("--events", options.events, "In each run")->check(CLI::NonNegativeNumber);
    parser.add_flag("--trace", options.trace, "Print every event");
    CLI11_PARSE(parser, argc, argv);

    // The same on every machine, and one with summer time.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);

    Tally tally;
    int failures = 0;
    for (int run = 0; run < options.runs; ++run) {
        const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(run);
        if (survives(seed, options, tally)) continue;
        ++failures;
        fmt::print(stderr, "FAILED. To replay: spades-monkey --seed {} --runs 1 --events {} --trace\n", seed,
                   options.events);
    }
    print(tally);
    fmt::print("{} of {} runs failed\n", failures, options.runs);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
