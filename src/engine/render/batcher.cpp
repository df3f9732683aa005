#include "engine/render/batcher.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// How many overlap tests one shape may spend on looking for a batch, which keeps a frame's cost linear.
constexpr int kSearchEffort = 96;

/// The order of adding is that of the vertices; with it as a second key the sort is stable and needs no buffer.
bool isDrawnBefore(const Shape& a, const Shape& b) {
    return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.firstVertex < b.firstVertex;
}

Rect united(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

}  // namespace

Batcher::Batcher() {
    covers_.reserve(kUsualBatches);
    groups_.reserve(kUsualBatches);
    next_.reserve(kUsualShapes);
}

void Batcher::build(std::vector<Shape>& shapes, std::span<const Vertex> vertices, Mesh& mesh) {
    if (!std::ranges::is_sorted(shapes, isDrawnBefore)) std::ranges::sort(shapes, isDrawnBefore);
    dropCovered(shapes);

    groups_.clear();
    next_.clear();
    for (const Shape& shape : shapes) {
        const int index = static_cast<int>(next_.size());
        next_.push_back(kNone);
        if (Group* const group = groupToJoin(shape, shapes)) {
            next_[group->last] = index;
            group->last = index;
            group->bounds = united(group->bounds, shape.bounds);
        } else {
            groups_.push_back({shape.material, shape.bounds, index, index});
        }
    }

    for (const Group& group : groups_) {
        const int start = static_cast<int>(mesh.vertices.size());
        for (int i = group.first; i != kNone; i = next_[i]) {
            const auto own = vertices.subspan(shapes[i].firstVertex, shapes[i].vertexCount);
            mesh.vertices.insert(mesh.vertices.end(), own.begin(), own.end());
        }
        mesh.batches.push_back({group.material, start, static_cast<int>(mesh.vertices.size()) - start});
    }
}

void Batcher::dropCovered(std::vector<Shape>& shapes) {
    // A background that was scaled to the window may fall short of it by a rounding error.
    constexpr float kSlack = 0.01f;
    covers_.clear();
    for (Shape& shape : std::views::reverse(shapes)) {
        const Rect& bounds = shape.bounds;
        if (std::ranges::any_of(covers_, [&](const Rect& cover) { return cover.encloses(bounds); })) {
            shape.vertexCount = 0;
        } else if (!shape.material.blended) {
            covers_.push_back(bounds.grown(kSlack));
        }
    }
    std::erase_if(shapes, [](const Shape& shape) { return shape.vertexCount == 0; });
}

Batcher::Group* Batcher::groupToJoin(const Shape& shape, std::span<const Shape> shapes) {
    int effort = kSearchEffort;
    for (auto group = groups_.rbegin(); group != groups_.rend() && effort-- > 0; ++group) {
        if (group->material == shape.material) return &*group;
        if (!group->bounds.intersects(shape.bounds)) continue;
        for (int i = group->first; i != kNone; i = next_[i]) {
            if (effort-- <= 0 || shapes[i].bounds.intersects(shape.bounds)) return nullptr;
        }
    }
    return nullptr;
}

}  // namespace engine
