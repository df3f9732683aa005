#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine {

/// One picture, glyph or fill of a frame.
struct Shape {
    Material material;
    /// In pixels. A shape that is not blended fills its bounds, and hides all that came before it there.
    Rect bounds;
    float globalZ = 0;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Turns a frame's shapes into as few draw calls as give the same picture: a shape joins an earlier batch of its
/// material when it overlaps nothing that is drawn in between. It keeps its memory from frame to frame.
class Batcher {
public:
    /// Room that is made at the start, so that no usual frame has to allocate; a larger one still gets what it needs.
    static constexpr std::size_t kUsualShapes = 2048;
    static constexpr std::size_t kUsualBatches = 256;

    Batcher();

    /// Fills the vertices and batches of `mesh`. `shapes` are in the order of adding, and are left in any state.
    void build(std::vector<Shape>& shapes, std::span<const Vertex> vertices, Mesh& mesh);

private:
    static constexpr int kNone = -1;

    /// A batch in the making: a list of shapes, linked through `next_`.
    struct Group {
        Material material;
        Rect bounds;
        int first = kNone;
        int last = kNone;
    };

    void dropCovered(std::vector<Shape>& shapes);
    [[nodiscard]] Group* groupToJoin(const Shape& shape, std::span<const Shape> shapes);

    std::vector<Rect> covers_;
    std::vector<Group> groups_;
    std::vector<int> next_;
};

}  // namespace engine
