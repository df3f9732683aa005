/*
 * Ties one node's actions, timers and self-animation to the scheduler's list. A schedule enlists
 * once, and only while its node runs; the scheduler clears the flag when it drops an idle one, and
 * the destructor takes out one that is still listed.
 */
#include "engine/scene/schedule.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {

Schedule::~Schedule() {
    if (enlisted_) scheduler().forget(*this);
}

void Schedule::begin() {
    actions.begin();
    timers.begin();
    lastAnimated_ = scheduler().now();
    enlist();
}

void Schedule::enlist() {
    if (enlisted_ || !node_.isRunning()) return;
    enlisted_ = true;
    scheduler().add(*this);
}

void Schedule::setAnimating(bool animating) {
    if (animating && !animating_) lastAnimated_ = scheduler().now();
    animating_ = animating;
}

void Schedule::animate() {
    if (!animating_ || !node_.isRunning()) return;
    if (!node_.isShown()) {
        // Time spent hidden is not made up: the first step after the node shows again gets 0
        // seconds, since value_or falls back to now.
        lastAnimated_.reset();
        return;
    }
    const double now = scheduler().now();
    const double seconds = now - lastAnimated_.value_or(now);
    lastAnimated_ = now;
    node_.animate(static_cast<float>(seconds));
    node_.changed();
}

double Schedule::nextWork() const {
    if (!node_.isRunning()) return kNever;
    if (animating_ && node_.isShown()) return 0;
    return std::min(actions.nextWork(), timers.nextWork());
}

bool Schedule::isIdle() const {
    return !node_.isRunning() || (actions.empty() && timers.empty() && !animating_);
}

}  // namespace engine
