#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Pictures on a tree of keyframed bones, drawn round the node's position. The files are described in
/// docs/resources.md.
class Skeleton : public Node {
public:
    ~Skeleton() override;

    /// Plays the named animation in a loop; false, and one line in the log, when there is none.
    bool loop(std::string_view animation);

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;
};

/// Null, and one line in the log, when a file is missing or damaged.
[[nodiscard]] std::unique_ptr<Skeleton> skeleton(std::string_view jsonFile, std::string_view atlasFile);

}  // namespace engine
