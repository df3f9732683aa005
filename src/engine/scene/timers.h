#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// The timers of one node, by key. Their callbacks may set and cancel any of them.
class Timers {
public:
    explicit Timers(const Node& node) : node_(node) {}

    void set(std::string_view key, float seconds, bool repeats, std::function<void(float elapsed)> callback);
    void cancel(std::string_view key);
    [[nodiscard]] bool has(std::string_view key) const { return find(key) != nullptr; }

    /// Has them all start now.
    void begin();
    void advance();
    /// The scheduler's time at which the next one is due.
    [[nodiscard]] double nextWork() const;
    [[nodiscard]] bool empty() const { return timers_.empty(); }

private:
    struct Timer {
        std::string key;
        double interval;
        bool repeats;
        std::function<void(float)> callback;
        double lastCall = 0;
        double due = 0;
        long startFrame = 0;
        bool over = false;

        void begin();
    };

    [[nodiscard]] Timer* find(std::string_view key) const;

    const Node& node_;
    /// Those that are over stay until the end of `advance`, since one of them may be the caller.
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace engine
