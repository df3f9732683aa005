/*
 * Passes work from any posting thread to one worker through a locked queue, with one condition
 * variable that tells of both new and finished work.
 */
#include "host/desktop/java/callback_thread.h"

namespace spades::desktop {

void CallbackThread::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    unfinished_.push_back(std::move(work));
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    changed_.notify_all();
}

void CallbackThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinished_.empty(); });
}

void CallbackThread::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still gives true while work is left, so what was posted is run
    // before the thread ends.
    while (changed_.wait(lock, stop, [this] { return !unfinished_.empty(); })) {
        const std::function<void()> work = std::move(unfinished_.front());
        // Unlocked while it runs, so that the work may post more.
        lock.unlock();
        work();
        lock.lock();
        // Removed only now, or waitUntilIdle() would return in the middle of the last piece.
        unfinished_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace spades::desktop
