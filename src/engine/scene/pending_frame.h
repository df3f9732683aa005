#pragma once

#include "engine/core/single.h"
#include "engine/scene/node.h"

namespace engine {

/// What the nodes leave for the end of the frame.
struct PendingFrame : Single<PendingFrame> {
    /// Something visible has changed since the last frame was built.
    bool needsRedraw = true;
    /// Kept until no callback of theirs can be under way.
    std::vector<std::unique_ptr<Node>> removed;

    void destroyRemoved() {
        // A destructor may remove more.
        while (!removed.empty()) {
            std::vector<std::unique_ptr<Node>> batch;
            batch.swap(removed);
        }
    }
};

[[nodiscard]] inline PendingFrame& pendingFrame() {
    return PendingFrame::instance();
}

}  // namespace engine
