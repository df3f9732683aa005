/*
 * Routes touches, the back key, the wheel and typed text to nodes and to the text field being
 * edited. `touchBegan` offers a touch to the listeners from the front backwards and records those
 * that claim it; moves, the end and a cancellation then go to these claims alone, through `tell`.
 * Callbacks may change the scene, so the code walks lists made beforehand and asks `isListening`
 * before it calls a listener.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_root.h"

namespace engine {
namespace {

// A listener cannot be asked about a touch that is not happening, so this goes by what the player sees: something that
// swallows touches and is either under the pointer or takes every touch.
bool blocksWheelAt(Node& node, Vec2 location) {
    if (!node.listeners() || !node.isShown()) return false;
    bool swallows = false;
    for (const auto& entry : node.listeners()->entries()) {
        if (!entry->touch || !entry->touch->swallows) continue;
        // Without `began` a listener claims each touch it is offered, wherever that falls, so the
        // location no longer matters.
        if (!entry->touch->began) return true;
        swallows = true;
    }
    if (!swallows) return false;
    const std::vector<Node*> parts = node.subtree();
    return std::any_of(parts.begin(), parts.end(),
                       [&](const Node* part) { return part->isShown() && part->contains(location); });
}

}  // namespace

bool Input::Receiver::isListening() const {
    return node && node->isRunning() && !entry->removed;
}

std::vector<Node*> Input::nodesFromFront() const {
    std::vector<Node*> nodes;
    for (const SceneRoot* root : roots_) {
        if (!root->get() || !root->get()->isRunning()) continue;
        const std::vector<Node*> tree = root->get()->subtree();
        nodes.insert(nodes.end(), tree.rbegin(), tree.rend());
    }
    return nodes;
}

std::vector<Input::Receiver> Input::receivers() const {
    std::vector<Receiver> found;
    for (Node* each : nodesFromFront()) {
        if (!each->listeners()) continue;
        for (const auto& entry : each->listeners()->entries()) found.push_back({each, entry});
    }
    return found;
}

void Input::touchBegan(Vec2 location) {
    // A touch that is still open is closed for its claimers before `touch_` is overwritten.
    touchCancelled();
    if (editor_ && !editor_->keepsEditingAt(location)) endEditing();

    touch_ = {location, location, location};
    for (const Receiver& receiver : receivers()) {
        if (!receiver.entry->touch || !receiver.isListening()) continue;
        const TouchListener& listener = *receiver.entry->touch;
        const bool claimed = !listener.began || listener.began(touch_);
        if (claimed) claims_.push_back(receiver);
        // `stopped` ends the search whether or not this listener claimed the touch; swallowing
        // counts only together with a claim.
        if (touch_.stopped || (claimed && listener.swallows)) break;
    }
}

void Input::tell(const std::vector<Receiver>& claims, Phase phase, Vec2 location) {
    touch_ = {location, touch_.location, touch_.start};
    for (const Receiver& claim : claims) {
        // One that is kept from the end of its touch must still learn that it is over.
        const bool keptAway = touch_.stopped;
        if (keptAway && phase == &TouchListener::moved) return;
        // Once an earlier claim has set `stopped`, the remaining ones get `cancelled` in place of
        // `ended`.
        const auto& callback = (*claim.entry->touch).*(keptAway ? &TouchListener::cancelled : phase);
        if (callback && claim.isListening()) callback(touch_);
    }
}

void Input::touchMoved(Vec2 location) {
    // A copy, since a listener may have the touch cancelled.
    if (location != touch_.location) tell(std::vector(claims_), &TouchListener::moved, location);
}

void Input::touchEnded(Vec2 location) {
    // The claims are taken out first, so a callback that starts or cancels a touch does not reach
    // them again.
    tell(std::exchange(claims_, {}), &TouchListener::ended, location);
}

void Input::touchCancelled() {
    tell(std::exchange(claims_, {}), &TouchListener::cancelled, touch_.location);
}

void Input::backKey() {
    // While a text field is being edited, the key only closes it and no listener hears of it.
    if (editor_) return endEditing();
    for (const Receiver& receiver : receivers()) {
        if (receiver.entry->backKey && receiver.isListening() && receiver.entry->backKey()) return;
    }
}

void Input::wheel(Vec2 location, float notches) {
    std::vector<const Node*> blockers;
    for (Node* each : nodesFromFront()) {
        if (auto* target = dynamic_cast<WheelTarget*>(each)) {
            // A list's own tiles and buttons are not in its way.
            const bool free = std::all_of(blockers.begin(), blockers.end(),
                                          [&](const Node* blocker) { return blocker->isWithin(*each); });
            if (free && target->turnWheel(location, notches)) return;
        }
        // Added after the node's own turn, so it blocks only what lies behind it. A swallowing
        // panel in front of a list, but outside the list's subtree, keeps the wheel from it.
        if (blocksWheelAt(*each, location)) blockers.push_back(each);
    }
}

void Input::beginEditing(TextTarget& target) {
    if (editor_ == &target) return;
    endEditing();
    editor_ = &target;
}

void Input::typeText(std::string_view utf8) {
    if (editor_) editor_->typeText(utf8);
}

void Input::editKey(EditKey key) {
    if (editor_) editor_->editKey(key);
}

void Input::endEditing() {
    // Cleared before the call, so that `editingEnded` finds no editing under way and a nested
    // `endEditing` does nothing.
    if (TextTarget* const target = std::exchange(editor_, nullptr)) target->editingEnded();
}

}  // namespace engine
