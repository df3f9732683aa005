#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine {

/// The nested clips in force, in pixels. Triangles are cut to them here rather than by GL, so that a clip costs neither
/// a draw call nor a stencil buffer, and still holds for what global z moves elsewhere in the order.
class ClipStack {
public:
    void reset(Size frame);
    /// `box` maps the unit square onto the clip. `mask` is the one in force inside it.
    void push(const Transform& box, int mask);
    void pop();

    [[nodiscard]] int mask() const { return levels_.back().mask; }
    /// Whether the clips are one upright rectangle, with no mask.
    [[nodiscard]] bool isPlain() const { return edges_.empty() && mask() == kNoMask; }
    /// The part of `area` that may be seen; of no width or no height when there is none.
    [[nodiscard]] Rect visiblePart(const Rect& area) const;

    /// Appends the triangles of what is left of a convex `polygon` that lies within `bounds`.
    void cut(std::span<const Vertex> polygon, const Rect& bounds, std::vector<Vertex>& triangles);

private:
    /// Keeps the side that `inward` points to.
    struct Edge {
        Vec2 point;
        Vec2 inward;
    };

    struct Level {
        Rect bounds;
        std::size_t edgeCount = 0;
        int mask = kNoMask;
    };

    void cutAlong(const Edge& edge);

    std::vector<Level> levels_;
    /// Of the slanted clips only; the upright ones are all in a level's bounds.
    std::vector<Edge> edges_;
    std::vector<Vertex> polygon_;
    std::vector<Vertex> scratch_;
};

inline constexpr Rect kUnitSquare{{0, 0}, {1, 1}};

}  // namespace engine
