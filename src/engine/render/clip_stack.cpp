/*
 * Cuts convex polygons to the nested clips and writes what is left as triangles. Every clip
 * narrows an upright rectangle kept per level; a slanted one also adds four edges to a list that
 * the levels share, and each level notes how long that list was. The reset must come first, since
 * the other methods read the last level, and each pop needs its own push.
 */
#include "engine/render/clip_stack.h"

#include <algorithm>

namespace engine {
namespace {

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// At right angles to `along`, on the side of `towards`.
Vec2 normalOf(Vec2 along, Vec2 towards) {
    const Vec2 normal{-along.y, along.x};
    return dot(normal, towards) < 0 ? -normal : normal;
}

// The spread is taken from a alone, so the corners of one polygon must share it.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [t](float from, float to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, t)));
    };
    return {a.position + (b.position - a.position) * t,
            a.uv + (b.uv - a.uv) * t,
            a.spread,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

void appendFan(std::span<const Vertex> polygon, std::vector<Vertex>& triangles) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.push_back(polygon[0]);
        triangles.push_back(polygon[i - 1]);
        triangles.push_back(polygon[i]);
    }
}

}  // namespace

void ClipStack::reset(Size frame) {
    levels_.assign(1, Level{{{}, frame}});
    edges_.clear();
}

void ClipStack::push(const Transform& box, int mask) {
    if (!box.isUpright()) {
        const Vec2 up = normalOf(box.xAxis, box.yAxis);
        const Vec2 right = normalOf(box.yAxis, box.xAxis);
        const Vec2 farCorner = box.apply(Vec2{1, 1});
        // Two sides pass through the origin and two through the far corner, so two points and two
        // normals give all four edges.
        edges_.insert(edges_.end(), {{box.origin, up}, {box.origin, right}, {farCorner, -up}, {farCorner, -right}});
    }
    // For a slanted box this is only the bounding rectangle; the edges do the rest.
    levels_.push_back({visiblePart(box.apply(kUnitSquare)), edges_.size(), mask});
}

void ClipStack::pop() {
    levels_.pop_back();
    // With 8 edges and a count of 4 in the level below, the last four go and the outer slanted
    // clip stays.
    edges_.resize(levels_.back().edgeCount);
}

Rect ClipStack::visiblePart(const Rect& area) const {
    const Rect& clip = levels_.back().bounds;
    const Vec2 low{std::max(area.left(), clip.left()), std::max(area.bottom(), clip.bottom())};
    const Vec2 high{std::min(area.right(), clip.right()), std::min(area.top(), clip.top())};
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

void ClipStack::cut(std::span<const Vertex> polygon, const Rect& bounds, std::vector<Vertex>& triangles) {
    const Rect& clip = levels_.back().bounds;
    if (edges_.empty() && clip.encloses(bounds)) {
        appendFan(polygon, triangles);
        return;
    }
    polygon_.assign(polygon.begin(), polygon.end());
    const Vec2 farCorner{clip.right(), clip.top()};
    cutAlong({clip.origin, {1, 0}});
    cutAlong({clip.origin, {0, 1}});
    cutAlong({farCorner, {-1, 0}});
    cutAlong({farCorner, {0, -1}});
    for (const Edge& edge : edges_) cutAlong(edge);
    appendFan(polygon_, triangles);
}

void ClipStack::cutAlong(const Edge& edge) {
    scratch_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const Vertex& from = polygon_[i];
        const Vertex& to = polygon_[(i + 1) % polygon_.size()];
        const float fromDepth = dot(from.position - edge.point, edge.inward);
        const float toDepth = dot(to.position - edge.point, edge.inward);
        if (fromDepth >= 0) scratch_.push_back(from);
        // Depths of 3 and -1 put the crossing at t = 3 / 4. A corner exactly on the edge has depth
        // 0: it is kept once and adds no crossing.
        if (fromDepth * toDepth < 0) scratch_.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon_.swap(scratch_);
}

}  // namespace engine
