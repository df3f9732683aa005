#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Hands work from any thread to the rendering thread, which runs it in order at its next frame.
class MainQueue {
public:
    void post(std::function<void()> work);
    /// `wake` is called after each post, on the posting thread, to rouse a sleeping loop.
    void setWaker(std::function<void()> wake);

    /// Runs what was posted before this call; what that work posts waits for the next.
    void drain();
    [[nodiscard]] bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    std::function<void()> wake_;
};

}  // namespace engine
