/*
 * Collects a frame's shapes as clipped triangles in pixels, then has them ordered and batched into
 * a mesh. Each adding method maps its rectangle to a pixel-space parallelogram and hands it to
 * State::add, which drops what cannot be seen, picks the material, and appends vertices and a
 * shape that refers to them by index. Clips, masks and global z are state that holds for later
 * additions. A frame runs from begin, through the additions, to finish; only then does the mesh
 * hold its batches.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/render/batcher.h"
#include "engine/render/clip_stack.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"

namespace engine {
namespace {

/// Texels to a pixel from which one filtered sample skips too many of them.
constexpr float kReduction = 1.5f;
/// In texels; any further, and samples would reach beyond the margin round a sheet's frame.
constexpr float kWidestSpread = 1.5f;
/// In pixels. Below this, drawing without blending saves less than the draw call that it may cost.
constexpr float kLeastUnblendedArea = 160 * 160;

using Corners = std::array<Vertex, 4>;

/// A parallelogram to be filled.
struct Quad {
    /// Maps the unit square onto it, in pixels.
    Transform box;
    Color bottom;
    Color top;
    const Picture* picture = nullptr;
    bool hardEdged = true;
};

Transform boxOf(const Rect& rect) {
    return {{rect.size.width, 0}, {0, rect.size.height}, rect.origin};
}

/// From the unit square, y up, to the picture's place in its texture.
Transform uvBoxOf(const Picture& picture) {
    const Size whole = picture.texture->size();
    // The y axis is negative because texture rows count downwards. A 32 x 16 part at (64, 32) of a
    // 128 x 64 texture maps (0, 0) to (0.5, 0.75) and (1, 1) to (0.75, 0.5).
    const Rect& part = picture.pixels;
    return {{part.size.width / whole.width, 0},
            {0, -part.size.height / whole.height},
            {part.origin.x / whole.width, (part.origin.y + part.size.height) / whole.height}};
}

Size sidesOf(const Transform& box) {
    const auto length = [](Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    return {length(box.xAxis), length(box.yAxis)};
}

/// A quarter of a pixel as a part of the texture, on each axis on which the picture is reduced; otherwise 0.
Vec2 spreadOf(const Picture& picture, Size shown) {
    const auto along = [](float texelsPerPixel, float side) {
        // With 200 texels shown on 100 pixels there are 2 to a pixel, so samples lie half a texel
        // away; on a side of 1000 texels that is 0.0005. From 6 texels to a pixel the cap takes
        // over.
        return texelsPerPixel > kReduction ? std::min(texelsPerPixel / 4, kWidestSpread) / side : 0;
    };
    const Size whole = picture.texture->size();
    return {along(picture.pixels.size.width / shown.width, whole.width),
            along(picture.pixels.size.height / shown.height, whole.height)};
}

/// The corners of the unit square, each moved inwards by `inset`, anticlockwise from the lower left.
std::array<Vec2, 4> unitCorners(Vec2 inset) {
    return {{inset, {1 - inset.x, inset.y}, {1 - inset.x, 1 - inset.y}, {inset.x, 1 - inset.y}}};
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

}  // namespace

// The working memory of a frame. Shapes index into the vertices here, not into those of the mesh,
// which the batcher fills in its own order.
struct DrawList::State {
    Transform pointsToPixels;
    float globalZ = 0;
    ClipStack clips;
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;
    Batcher batcher;
    Mesh mesh;

    State() {
        // Two triangles for a quad that is neither feathered nor cut; others take more, and the
        // vectors then grow.
        constexpr std::size_t kVerticesPerShape = 6;
        shapes.reserve(Batcher::kUsualShapes);
        vertices.reserve(Batcher::kUsualShapes * kVerticesPerShape);
        mesh.vertices.reserve(Batcher::kUsualShapes * kVerticesPerShape);
        mesh.batches.reserve(Batcher::kUsualBatches);
        mesh.masks.reserve(Batcher::kUsualBatches);
        mesh.textures.reserve(Batcher::kUsualBatches);
    }

    [[nodiscard]] Transform inPixels(const Transform& transform, const Rect& rect) const {
        // Applied from right to left: unit square to rectangle, to points on the screen, to
        // pixels.
        return pointsToPixels * transform * boxOf(rect);
    }

    Texture* hold(const std::shared_ptr<Texture>& texture) {
        std::vector<std::shared_ptr<Texture>>& held = mesh.textures;
        // Searched from the back, where a texture in steady use is found soonest. The shared
        // pointer kept here is what lets materials and masks hold bare ones until the next frame
        // begins.
        if (std::find(held.rbegin(), held.rend(), texture) == held.rend()) held.push_back(texture);
        return texture.get();
    }

    void add(const Quad& quad) {
        if (quad.bottom.a == 0 && quad.top.a == 0) return;
        const Size sides = sidesOf(quad.box);
        const bool upright = quad.box.isUpright();
        const bool feathered = quad.hardEdged && !upright;
        // The fade reaches half a pixel out along both axes, which at a right-angled corner is
        // about 0.71 pixels, so growing by 1 contains it.
        const Rect bounds = quad.box.apply(kUnitSquare).grown(feathered ? 1 : 0);
        const Rect seen = clips.visiblePart(bounds);
        // The sides are tested as well, because a slanted box squashed to a line still has bounds
        // with an area. Past this point spreadOf can divide by them.
        if (!hasArea(seen) || !hasArea({{}, sides})) return;

        const Picture* const picture = quad.picture;
        const Vec2 spread = picture ? spreadOf(*picture, sides) : Vec2{};
        Material material{.mask = clips.mask()};
        if (picture) {
            material.texture = hold(picture->texture);
            material.fill = spread == Vec2{} ? Fill::picture : Fill::reduced;
        }
        // An unblended shape counts as filling its bounds and hiding what is below, so it must be
        // upright, under a plain clip and opaque throughout. The area is what remains after
        // clipping: 200 x 100 visible pixels make 20000, below 25600, and stay blended.
        material.blended = !upright || !clips.isPlain() || quad.bottom.a < 255 || quad.top.a < 255 ||
                           seen.size.width * seen.size.height < kLeastUnblendedArea ||
                           (picture && !picture->texture->isOpaque(picture->region));

        const int first = static_cast<int>(vertices.size());
        if (feathered) {
            addFeathered(quad, sides, spread, bounds);
        } else {
            clips.cut(cornersOf(quad, {}, spread), bounds, vertices);
        }
        // The count can be 0, when slanted edges remove everything that the bounding rectangles
        // let through.
        shapes.push_back({material, seen, globalZ, first, static_cast<int>(vertices.size()) - first});
    }

    static Corners cornersOf(const Quad& quad, Vec2 inset, Vec2 spread) {
        const Transform uvBox = quad.picture ? uvBoxOf(*quad.picture) : Transform{};
        const std::array<Color, 2> colors{premultiplied(quad.bottom), premultiplied(quad.top)};
        const auto units = unitCorners(inset);
        Corners corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Corners 0 and 1 are the lower ones and 2 and 3 the upper ones, so i / 2 picks bottom
            // or top. This relies on the order of unitCorners.
            corners[i] = {quad.box.apply(units[i]), uvBox.apply(units[i]), spread, colors[i / 2]};
        }
        return corners;
    }

    /// A slanted edge would show its steps, so it fades out over the width of one pixel.
    void addFeathered(const Quad& quad, Size sides, Vec2 spread, const Rect& bounds) {
        const Vec2 halfPixel{0.5f / sides.width, 0.5f / sides.height};
        // In a box 0.4 pixels wide, half a pixel is 1.25 of its width; the limit of 0.5 makes the
        // inner corners meet in the middle instead of crossing over.
        const Corners inner = cornersOf(quad, {std::min(halfPixel.x, 0.5f), std::min(halfPixel.y, 0.5f)}, spread);
        const auto outerUnits = unitCorners(-halfPixel);
        Corners outer;
        for (std::size_t i = 0; i < outer.size(); ++i) {
            // The outer corners reuse the inner uv, so the fade never samples beyond the picture's
            // own part of the texture.
            outer[i] = {quad.box.apply(outerUnits[i]), inner[i].uv, spread, kTransparent};
        }
        clips.cut(inner, bounds, vertices);
        // One strip for each side, sharing its corners with its neighbours, so the ring closes
        // without gaps or overlaps. With the inner quad that makes 30 vertices before clipping.
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const std::size_t next = (i + 1) % inner.size();
            clips.cut(Corners{outer[i], outer[next], inner[next], inner[i]}, bounds, vertices);
        }
    }
};

DrawList::DrawList() : state_(std::make_unique<State>()) {}

// Defined here, where State is complete, as its unique_ptr needs for deleting it.
DrawList::~DrawList() = default;

void DrawList::begin() {
    State& state = *state_;
    const float density = viewport().pixelsPerPoint();
    // Moves the visible area's corner to pixel (0, 0): with a density of 2 and an origin of (-10,
    // 0), the offset is (20, 0), and the point (-10, 0) lands on 0.
    state.pointsToPixels = {{density, 0}, {0, density}, -viewport().visibleArea().origin * density};
    state.globalZ = 0;
    state.clips.reset(viewport().frameSize());
    state.shapes.clear();
    state.vertices.clear();
    state.mesh.frameSize = viewport().frameSize();
    state.mesh.vertices.clear();
    state.mesh.batches.clear();
    state.mesh.masks.clear();
    // Lets go of last frame's textures, now that the batches and masks that pointed at them are
    // gone.
    state.mesh.textures.clear();
}

void DrawList::finish() {
    // The batcher may leave the shapes in any state, so another call needs a new begin first.
    state_->batcher.build(state_->shapes, state_->vertices, state_->mesh);
}

void DrawList::setGlobalZ(float z) {
    state_->globalZ = z;
}

void DrawList::addPicture(const Picture& picture, const Transform& transform, const Rect& rect, Color tint) {
    // The pointer to the picture is used only during this call; what outlives it is the texture,
    // through hold.
    state_->add({state_->inPixels(transform, rect), tint, tint, &picture});
}

void DrawList::addSoftPicture(const Picture& picture, const Transform& transform, const Rect& rect, Color tint) {
    state_->add({state_->inPixels(transform, rect), tint, tint, &picture, false});
}

void DrawList::addGradient(const Transform& transform, const Rect& rect, Color bottom, Color top) {
    state_->add({state_->inPixels(transform, rect), bottom, top});
}

void DrawList::pushClip(const Transform& transform, const Rect& rect) {
    // Passes on the mask in force, so that a plain clip inside a mask does not lift it.
    state_->clips.push(state_->inPixels(transform, rect), state_->clips.mask());
}

void DrawList::pushMask(const Picture& mask, float threshold, const Transform& transform, const Rect& rect) {
    const Transform box = state_->inPixels(transform, rect);
    std::vector<Mask>& masks = state_->mesh.masks;
    // Goes from a pixel back to the unit square and on to the mask's uv. The outer mask is read
    // before the push below replaces it: the first mask gets index 0 and outer -1, one nested in
    // it index 1 and outer 0.
    masks.push_back({state_->hold(mask.texture), uvBoxOf(mask) * box.inverse(), spreadOf(mask, sidesOf(box)), threshold,
                     state_->clips.mask()});
    state_->clips.push(box, static_cast<int>(masks.size()) - 1);
}

void DrawList::popClip() {
    // The mask goes back with the level, but its entry stays in the mesh, where shapes already
    // added refer to it by index.
    state_->clips.pop();
}

bool DrawList::isInSight(const Transform& transform, const Rect& rect) const {
    // Compares bounding rectangles only, so it can be true for something that a slanted clip or a
    // mask hides entirely.
    return hasArea(state_->clips.visiblePart(state_->inPixels(transform, rect).apply(kUnitSquare)));
}

int DrawList::drawCalls() const {
    return static_cast<int>(state_->mesh.batches.size());
}

const Transform& DrawList::pointsToPixels() const {
    return state_->pointsToPixels;
}

const Mesh& DrawList::mesh() const {
    return state_->mesh;
}

}  // namespace engine
