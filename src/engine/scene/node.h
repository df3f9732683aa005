#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/handle.h"
#include "engine/scene/placement.h"
#include "engine/scene/touch.h"

namespace engine {

class DrawList;

/// A box in the tree that makes up a screen. A plain node draws nothing, and is anchored at its lower-left corner.
///
/// Lengths are points, y is up, and a position is measured from the lower-left corner of the parent's content box.
/// Scale and rotation, in clockwise degrees, are about the anchor.
///
/// A parent owns its children. A removed node falls silent at once (no action, timer or listener of it or below it runs
/// again, and its handles are null) but its memory lasts to the end of the frame, so any callback may remove its own
/// node. For the same reason a node's own callbacks may capture `this`.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Takes `child` and returns it. A null child, as of a missing picture, is passed over and null returned.
    template <std::derived_from<Node> T>
    T* add(std::unique_ptr<T> child, const Placement& placement = {}) {
        T* const added = child.get();
        if (added) adopt(std::move(child), placement);
        return added;
    }
    void place(const Placement& placement);

    void remove();
    /// Removes the first child of that name; returns whether there was one.
    bool removeChild(std::string_view name);
    void removeAllChildren();

    [[nodiscard]] Node* parent() const;
    /// A snapshot, in drawing order.
    [[nodiscard]] std::vector<Node*> children() const;
    /// The first child of that name, if it is a `T`.
    template <class T = Node>
    [[nodiscard]] T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    [[nodiscard]] Node* childWithTag(int tag) const;

    [[nodiscard]] const std::string& name() const;
    void setName(std::string name);
    [[nodiscard]] int tag() const;
    void setTag(int tag);

    /// Children are drawn by z, then in the order of adding; those below 0 before their parent. Setting it, even to the
    /// same value, puts the node last among its equals.
    [[nodiscard]] int z() const;
    void setZ(int z);
    /// Orders the whole scene once more, stably. Children do not inherit it.
    [[nodiscard]] float globalZ() const;
    void setGlobalZ(float z);

    // Geometry

    [[nodiscard]] Vec2 position() const;
    void setPosition(Vec2 position);
    [[nodiscard]] Vec2 anchor() const;
    void setAnchor(Vec2 anchor);
    /// The content size, before scaling.
    [[nodiscard]] Size size() const;
    virtual void setSize(Size size);
    [[nodiscard]] Vec2 scale() const;
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    [[nodiscard]] float rotation() const;
    void setRotation(float degrees);

    /// The scale at which the node is drawn at `size`; 1 on an axis on which it has no extent.
    [[nodiscard]] Vec2 scaleFor(Size size) const;
    void scaleTo(Size size) { setScale(scaleFor(size)); }
    void scaleToWidth(float width) { setScale(scaleFor({width, 0}).x); }
    void scaleToHeight(float height) { setScale(scaleFor({0, height}).y); }
    /// The content size times the scale.
    [[nodiscard]] Size scaledSize() const;

    /// The upright rectangle round the content box, in the parent's space.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toScreen() const;
    /// Whether a point of the screen lies in the content box, visible or not.
    [[nodiscard]] bool contains(Vec2 screenPoint) const;

    // Looks

    [[nodiscard]] bool isVisible() const;
    void setVisible(bool visible);
    /// Visible, with all its ancestors.
    [[nodiscard]] bool isShown() const;
    /// Multiplies what the node draws. Its alpha is ignored: that is the opacity's job.
    [[nodiscard]] Color color() const;
    void setColor(Color color);
    /// From 0 to 255.
    [[nodiscard]] int opacity() const;
    void setOpacity(int opacity);
    /// Whether colour and opacity reach the children. Off at first.
    void setCascades(bool cascades);

    // Time. What is started before the scene runs begins when it does.

    void run(Action action, int tag = kNoTag);
    /// Stops the first running action with that tag. The parts of a sequence have no tags of their own.
    void stopAction(int tag);
    void stopAllActions();
    [[nodiscard]] bool isRunningAction(int tag) const;

    /// Calls `callback` once. A timer of this node with the same key is replaced.
    void after(float seconds, std::string_view key, std::function<void()> callback);
    /// Calls `callback` again and again, with the seconds since its last call.
    void every(float seconds, std::string_view key, std::function<void(float elapsed)> callback);
    void cancelTimer(std::string_view key);
    [[nodiscard]] bool hasTimer(std::string_view key) const;

    /// From any thread: runs `work` on the rendering thread, unless the node is gone by then.
    void post(std::function<void()> work) const;

    // Input. Listeners are asked in reverse drawing order, visible or not; a node's own in the order of adding.

    using ListenerId = int;
    ListenerId onTouch(TouchListener listener);
    ListenerId onBackKey(BackKeyListener listener);
    void removeListener(ListenerId id);

    /// For `Handle`.
    [[nodiscard]] std::shared_ptr<const bool> aliveFlag() const;

protected:
    /// Adds what the node itself shows. `transform` maps its content box to the screen; `tint` is its colour and
    /// opacity with whatever cascades from above.
    virtual void draw(DrawList& list, const Transform& transform, Color tint);
    /// Asks for a new frame, if the node can be seen: call it when what `draw` adds has changed.
    void changed();

private:
    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    [[nodiscard]] Node* childNamed(std::string_view name) const;
};

[[nodiscard]] inline std::unique_ptr<Node> node() {
    return std::make_unique<Node>();
}

}  // namespace engine
