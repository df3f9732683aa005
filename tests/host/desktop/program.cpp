/*
 * Starts the program with posix_spawn, sends its two output streams to files in its home folder
 * and follows it by polling. waitFor() and waitForExit() both rest on hasEnded(), which collects
 * the exit code once and keeps it. Waiting gives up after 60 seconds, so a hanging program fails a
 * test rather than blocking it.
 */
#include "host/desktop/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace spades::test {
namespace {

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    // The extra element stays null and ends the list, as posix_spawn requires. The pointers lead
    // into texts, which must outlive them unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

void pollUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!done() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(5ms);
}

}  // namespace

Program::Program(std::vector<std::string> arguments, Environment environment, const std::string& path) {
    // insert() keeps what the caller has set, even an empty value, which the loop below then
    // drops. So {"HOME", ""} leaves the child without a HOME.
    environment.insert({{"HOME", home()}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    for (const char* inherited : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (const char* const value = std::getenv(inherited)) environment.emplace(inherited, value);
    }
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment) {
        if (!value.empty()) variables.push_back(name + '=' + value);
    }
    arguments.insert(arguments.begin(), path);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (home() + "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (home() + "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawn(&process_, path.c_str(), &files, nullptr, pointersTo(arguments).data(),
                                  pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + path);
}

Program::~Program() {
    // Once the process has been collected its number may belong to another, so it must not be
    // killed again.
    if (hasEnded()) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

bool Program::hasEnded() {
    if (int status = 0; !exitCode_ && waitpid(process_, &status, WNOHANG) == process_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_.has_value();
}

bool Program::waitFor(std::string_view text) {
    const auto printed = [&] { return output().find(text) != std::string::npos; };
    pollUntil([&] { return printed() || hasEnded(); });
    // Looks once more, because the text may have been printed between the last look and the end.
    return printed();
}

int Program::waitForExit() {
    pollUntil([&] { return hasEnded(); });
    return exitCode_.value_or(-1);
}

int Program::endWith(int signal) {
    if (!hasEnded()) kill(process_, signal);
    return waitForExit();
}

std::string Program::output() const {
    return engine::readWholeFile(home() + "output").value_or("");
}

std::string Program::errors() const {
    return engine::readWholeFile(home() + "errors").value_or("");
}

}  // namespace spades::test
