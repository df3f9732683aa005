#pragma once

#include "engine/scene/node.h"

namespace engine {

struct Rig;
struct RigAnimation;

/// Pictures on a tree of keyframed bones, drawn round the node's position. The files are described in
/// docs/resources.md.
class Skeleton : public Node {
public:
    explicit Skeleton(Rig rig);
    ~Skeleton() override;

    /// Plays the named animation in a loop; false, and one line in the log, when there is none.
    bool loop(std::string_view animation);

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;
    void animate(float seconds) override;

private:
    std::unique_ptr<const Rig> rig_;
    const RigAnimation* animation_;
    float time_ = 0;
    /// From each bone to the screen; kept so that drawing allocates nothing.
    std::vector<Transform> pose_;
};

/// Null, and one line in the log, when a file is missing or damaged.
[[nodiscard]] std::unique_ptr<Skeleton> skeleton(std::string_view jsonFile, std::string_view atlasFile);

}  // namespace engine
