// A node's place in the tree, and its life.

#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/listeners.h"
#include "engine/scene/pending_frame.h"
#include "engine/scene/schedule.h"

namespace engine {

Node::Node() = default;

// A node destroyed without remove(), such as a root or one that was never added, still has its
// flag set. Clearing it through the whole subtree makes the handles null before the children are
// destroyed.
Node::~Node() {
    if (*alive_) silence();
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    Node& added = *child;
    // Placement comes before linking: insert() sorts by the z set here, and without a parent
    // setZ() does not try to reinsert the node.
    added.place(placement);
    added.parent_ = this;
    insert(std::move(child));
    // A removed parent still exists until the end of the frame and may be added to; the newcomer
    // must then be as silent as it is.
    if (!*alive_) added.silence();
    if (running_) added.setRunning(true);
    added.changed();
}

void Node::insert(std::unique_ptr<Node> child) {
    // The search ends behind all equals: among z values 0, 0, 2 a new 0 goes to index 2.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const auto& other) { return z < other->z_; });
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
    // The node must be a child of this one, since the result is used unchecked. Both callers ask
    // the node's own parent.
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& other) { return other.get() == &child; });
    std::unique_ptr<Node> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

void Node::place(const Placement& placement) {
    if (!placement.name.empty()) setName(placement.name);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.at) setPosition(*placement.at);
    if (placement.size) setSize(*placement.size);
    if (placement.scaledTo) scaleTo(*placement.scaledTo);
    if (placement.scale) setScale(*placement.scale);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.z) setZ(*placement.z);
    if (placement.globalZ) setGlobalZ(*placement.globalZ);
    if (placement.color) setColor(*placement.color);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.visible) setVisible(*placement.visible);
    if (placement.tag) setTag(*placement.tag);
}

void Node::remove() {
    if (!parent_ || !*alive_) return;
    for (Node* below : subtree()) below->leaving();
    // One of the leaving() calls may have removed this node already.
    if (!*alive_) return;

    // This has to come before silence(), which clears running_; without that flag changed() asks
    // for no frame.
    changed();
    silence();
    pendingFrame().removed.push_back(parent_->extract(*this));
    parent_ = nullptr;
}

bool Node::removeChild(std::string_view name) {
    Node* const found = childNamed(name);
    if (found) found->remove();
    return found != nullptr;
}

void Node::removeAllChildren() {
    // The loop walks a snapshot, because each removal erases from children_.
    for (Node* each : children()) each->remove();
}

void Node::leaving() {}

void Node::setRunning(bool running) {
    running_ = running;
    // The lift is copied before the children are visited, so it travels down from parent to child.
    if (parent_) lift_ = parent_->lift_;
    if (running && schedule_) schedule_->begin();
    for (const auto& each : children_) each->setRunning(running);
}

void Node::silence() {
    *alive_ = false;
    running_ = false;
    for (const auto& each : children_) each->silence();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& each : children_) snapshot.push_back(each.get());
    return snapshot;
}

// Follows the same order as drawSubtree(): with children at z -1 and 0, the result is the first
// child, this node, the second child.
void Node::collect(std::vector<Node*>& nodes) {
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->collect(nodes);
    nodes.push_back(this);
    for (; next != children_.end(); ++next) (*next)->collect(nodes);
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    collect(nodes);
    const auto isBelow = [](const Node* a, const Node* b) { return a->globalZ() < b->globalZ(); };
    // The stable sort keeps tree order among equal global z values, and is skipped when the nodes
    // are already in order.
    if (!std::is_sorted(nodes.begin(), nodes.end(), isBelow)) std::stable_sort(nodes.begin(), nodes.end(), isBelow);
    return nodes;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node* Node::childNamed(std::string_view name) const {
    for (const auto& each : children_) {
        if (each->name_ == name) return each.get();
    }
    return nullptr;
}

void Node::setName(std::string name) {
    name_ = std::move(name);
}

void Node::setTag(int tag) {
    tag_ = tag;
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // Taking the node out and inserting it again restores the order of the siblings. Only the
    // owning pointer moves, so the node's address stays valid.
    parent_->insert(parent_->extract(*this));
    changed();
}

}  // namespace engine
