#pragma once

#include <thread>

namespace spades::desktop {

/// From now on SIGINT and SIGTERM do not end the process, but wait for a `QuitSignalRelay`.
void catchQuitSignals();

/// Turns the first such signal into SDL's quit event. SDL's own handlers would miss a loop that sleeps without a time
/// limit, and a handler may not push an event, so a thread does.
class QuitSignalRelay {
public:
    QuitSignalRelay();
    ~QuitSignalRelay();

private:
    std::jthread thread_;
};

}  // namespace spades::desktop
