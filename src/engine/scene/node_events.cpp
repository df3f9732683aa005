// A node's time and input, which it hands to collaborators that are made on first use.

#include "engine/core/platform.h"
#include "engine/scene/listeners.h"
#include "engine/scene/node.h"
#include "engine/scene/schedule.h"

namespace engine {

// Whatever starts work goes through here, so the schedule exists and is enlisted before it is
// used. Stopping and asking test schedule_ instead, and so do not create one for an idle node.
Schedule& Node::schedule() {
    if (!schedule_) schedule_ = std::make_unique<Schedule>(*this);
    schedule_->enlist();
    return *schedule_;
}

void Node::run(Action action, int tag) {
    // An empty action is dropped before a schedule is made for it.
    if (action) schedule().actions.run(std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (schedule_) schedule_->actions.stop(tag);
}

void Node::stopAllActions() {
    if (schedule_) schedule_->actions.stopAll();
}

bool Node::isRunningAction(int tag) const {
    return schedule_ && schedule_->actions.isRunning(tag);
}

void Node::after(float seconds, std::string_view key, std::function<void()> callback) {
    // Timers pass the elapsed seconds to their callback; the wrapper discards them. Both kinds
    // share one set of keys, so after() can replace a timer made by every().
    schedule().timers.set(key, seconds, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::every(float seconds, std::string_view key, std::function<void(float)> callback) {
    schedule().timers.set(key, seconds, true, std::move(callback));
}

void Node::cancelTimer(std::string_view key) {
    if (schedule_) schedule_->timers.cancel(key);
}

bool Node::hasTimer(std::string_view key) const {
    return schedule_ && schedule_->timers.has(key);
}

void Node::setAnimating(bool animating) {
    schedule().setAnimating(animating);
}

void Node::animate(float /*seconds*/) {}

// The work holds a share of the flag rather than the node, so the flag can still be read after the
// node is destroyed. It is read when the queue runs the work, not when it is posted.
void Node::post(std::function<void()> work) const {
    platform().mainQueue.post([alive = aliveFlag(), work = std::move(work)] {
        if (*alive) work();
    });
}

// Both kinds of listener go into one collection with one run of ids, which is why removeListener()
// needs no kind.
Node::ListenerId Node::onTouch(TouchListener listener) {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->add({.touch = std::move(listener)});
}

Node::ListenerId Node::onBackKey(BackKeyListener listener) {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->add({.backKey = std::move(listener)});
}

void Node::removeListener(ListenerId id) {
    if (listeners_) listeners_->remove(id);
}

}  // namespace engine
