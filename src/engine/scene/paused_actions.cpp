/*
 * Pauses the actions of the nodes in a scene under a fresh id, and keeps handles to those nodes so
 * that the same id can later be resumed.
 */
#include "engine/scene/paused_actions.h"

#include <utility>

#include "engine/scene/layer.h"
#include "engine/scene/schedule.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// Climbs to the root and asks whether that is a Scene.
bool belongsToScene(const Node& node) {
    return node.parent() ? belongsToScene(*node.parent()) : dynamic_cast<const Scene*>(&node) != nullptr;
}

}  // namespace

PausedActions::PausedActions(PausedActions&& other) noexcept
    : id_(other.id_), nodes_(std::exchange(other.nodes_, {})) {}

PausedActions& PausedActions::operator=(PausedActions&& other) noexcept {
    // The old pause has to end while id_ still names it.
    resume();
    id_ = other.id_;
    nodes_ = std::exchange(other.nodes_, {});
    return *this;
}

PausedActions::~PausedActions() {
    resume();
}

void PausedActions::resume() {
    // Emptying the list first makes a second call, such as the destructor's, do nothing.
    for (const Handle<Node>& paused : std::exchange(nodes_, {})) {
        if (paused) paused->schedule_->actions.resume(id_);
    }
}

PausedActions pauseAllActions() {
    static int lastId = 0;
    PausedActions pause;
    pause.id_ = ++lastId;
    for (Schedule* schedule : scheduler().schedules()) {
        Node& owner = schedule->node();
        if (belongsToScene(owner) && schedule->actions.pause(pause.id_)) pause.nodes_.emplace_back(&owner);
    }
    return pause;
}

}  // namespace engine
