#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace spades::desktop {

/// Runs work in order on a thread of its own, which starts with the first piece and sleeps in between.
class CallbackThread {
public:
    void post(std::function<void()> work);
    /// Returns when everything posted so far has run.
    void waitUntilIdle();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first stays here while it runs.
    std::deque<std::function<void()>> unfinished_;
    /// Last, so that it has ended before the rest goes.
    std::jthread thread_;
};

}  // namespace spades::desktop
