#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

namespace engine {

struct Mesh;

/// One frame as the nodes describe it, back to front, before any of it goes to GL. It is filled anew for each frame and
/// keeps its memory. What is transparent, off screen or clipped away is dropped as it comes.
///
/// Each `Rect` is in the space of its `Transform`, which maps it to points on the screen.
class DrawList {
public:
    DrawList();
    ~DrawList();

    void begin();
    /// Orders what was added, stably by global z, and gathers it into batches.
    void finish();

    /// Holds for all that is added from here on.
    void setGlobalZ(float z);

    /// `picture` stretched over `rect` and multiplied by `tint`.
    void addPicture(const Picture& picture, const Transform& transform, const Rect& rect, Color tint);
    /// The same for a picture that fades out before its edges, as glyphs and sparks do, which spares smoothing them.
    void addSoftPicture(const Picture& picture, const Transform& transform, const Rect& rect, Color tint);
    void addGradient(const Transform& transform, const Rect& rect, Color bottom, Color top);

    /// Until the matching `popClip`, only what lies inside `rect` is drawn. Clips nest.
    void pushClip(const Transform& transform, const Rect& rect);
    /// Likewise, but only where the alpha of `mask`, stretched over `rect`, is above `threshold`.
    void pushMask(const Picture& mask, float threshold, const Transform& transform, const Rect& rect);
    void popClip();

    /// False when nothing inside `rect` could be seen, so that a node can save itself the work.
    [[nodiscard]] bool isInSight(const Transform& transform, const Rect& rect) const;
    [[nodiscard]] int drawCalls() const;

    /// From points on the screen to pixels of the frame, counted from its lower-left corner.
    [[nodiscard]] const Transform& pointsToPixels() const;
    /// The finished frame.
    [[nodiscard]] const Mesh& mesh() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
