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
class Listeners;
class Schedule;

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

    [[nodiscard]] Node* parent() const { return parent_; }
    /// A snapshot, in drawing order.
    [[nodiscard]] std::vector<Node*> children() const;
    /// This node and all below it, in drawing order.
    [[nodiscard]] std::vector<Node*> subtree();
    /// Whether it is `ancestor` or lies below it.
    [[nodiscard]] bool isWithin(const Node& ancestor) const;
    /// The first child of that name, if it is a `T`.
    template <class T = Node>
    [[nodiscard]] T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name);
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag);

    /// Children are drawn by z, then in the order of adding; those below 0 before their parent. Setting it, even to the
    /// same value, puts the node last among its equals.
    [[nodiscard]] int z() const { return z_; }
    void setZ(int z);
    /// Orders the whole scene once more, stably. Children do not inherit it.
    [[nodiscard]] float globalZ() const;
    void setGlobalZ(float z);

    // Geometry

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// The content size, before scaling.
    [[nodiscard]] Size size() const { return size_; }
    virtual void setSize(Size size);
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    [[nodiscard]] float rotation() const { return rotation_; }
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

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, with all its ancestors.
    [[nodiscard]] bool isShown() const;
    /// Multiplies what the node draws. Its alpha is ignored: that is the opacity's job.
    [[nodiscard]] Color color() const { return color_.withAlpha(255); }
    void setColor(Color color);
    /// From 0 to 255.
    [[nodiscard]] int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Whether colour and opacity reach the children. Off at first.
    void setCascades(bool cascades);

    // Time. What is started before the scene runs begins when it does.

    /// Whether it is part of the running scene, and that is not about to be replaced.
    [[nodiscard]] bool isRunning() const { return running_; }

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
    /// For `Input`; null when it never had any.
    [[nodiscard]] const Listeners* listeners() const { return listeners_.get(); }

    /// For `Handle`.
    [[nodiscard]] std::shared_ptr<const bool> aliveFlag() const { return alive_; }

protected:
    /// Adds what the node itself shows. `transform` maps its content box to the screen; `tint` is its colour and
    /// opacity with whatever cascades from above.
    virtual void draw(DrawList& list, const Transform& transform, Color tint);
    /// Draws the node among its children. Override it to clip them all, skip them or change how they look.
    virtual void drawSubtree(DrawList& list, const Transform& transform, Color tint);
    /// Asks for a new frame, if the node can be seen: call it when what `draw` adds has changed. A node that works out
    /// its own size hands it to `Node::setSize`.
    void changed();

    /// While this is on and the node is shown, each frame calls `animate` and is drawn. No pause touches it.
    void setAnimating(bool animating);
    /// `seconds` have passed since the last call, not counting those in which the node was hidden.
    virtual void animate(float seconds);

    /// The node is about to be removed, by itself or with an ancestor. All is still alive.
    virtual void leaving();
    virtual void childResized(const Node& child);

    /// Has the position stand for the lower-left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }
    /// Has a child follow this node's global z, as one of its own pictures.
    static void makePart(Node& child) { child.isPart_ = true; }
    /// Adds `z` to the global z at which this node, and all that is added below it from now on, is drawn.
    void liftSubtree(float z) { lift_ = z; }

private:
    friend class PausedActions;
    friend class Schedule;
    friend class SceneRoot;

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insert(std::unique_ptr<Node> child);
    [[nodiscard]] std::unique_ptr<Node> extract(const Node& child);
    [[nodiscard]] Node* childNamed(std::string_view name) const;
    void collect(std::vector<Node*>& nodes);

    void setRunning(bool running);
    void silence();
    [[nodiscard]] Schedule& schedule();

    void visit(DrawList& list, const Transform& parentToScreen, Color inherited);
    template <class T>
    void change(T& field, T value);

    Node* parent_ = nullptr;
    /// Always in drawing order.
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<Schedule> schedule_;
    std::unique_ptr<Listeners> listeners_;

    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;
    float globalZ_ = 0;
    float lift_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    /// Its alpha is the opacity.
    Color color_;

    bool visible_ = true;
    bool cascades_ = false;
    bool placedByCorner_ = false;
    bool isPart_ = false;
    bool running_ = false;
};

[[nodiscard]] inline std::unique_ptr<Node> node() {
    return std::make_unique<Node>();
}

}  // namespace engine
