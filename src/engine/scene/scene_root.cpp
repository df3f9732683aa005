/*
 * Silences the outgoing tree and destroys the nodes already removed before it frees that tree,
 * then sets the new one running and asks for a redraw.
 */
#include "engine/scene/scene_root.h"

#include "engine/scene/pending_frame.h"

namespace engine {

void SceneRoot::replace(std::unique_ptr<Node> next) {
    if (top_) top_->silence();
    pendingFrame().destroyRemoved();
    top_ = std::move(next);
    if (top_) top_->setRunning(true);
    pendingFrame().needsRedraw = true;
}

void SceneRoot::freeze() {
    if (top_) top_->setRunning(false);
}

void SceneRoot::draw(DrawList& list) const {
    if (top_) top_->visit(list, {}, kWhite);
}

}  // namespace engine
