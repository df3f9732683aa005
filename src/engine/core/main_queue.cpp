/*
 * Collects work under a mutex and runs it in batches on the thread that calls `drain`.
 */
#include "engine/core/main_queue.h"

namespace engine {

void MainQueue::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(work));
    // Called with the lock held, so the waker must not use this queue.
    if (wake_) wake_();
}

void MainQueue::setWaker(std::function<void()> wake) {
    const std::scoped_lock lock(mutex_);
    wake_ = std::move(wake);
}

void MainQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(waiting_);
    }
    // Runs without the lock, so that work may itself post.
    for (const auto& work : due) work();
}

bool MainQueue::empty() const {
    const std::scoped_lock lock(mutex_);
    return waiting_.empty();
}

}  // namespace engine
