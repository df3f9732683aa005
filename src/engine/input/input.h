#pragma once

#include <string_view>

#include "engine/core/single.h"
#include "engine/input/targets.h"
#include "engine/scene/listeners.h"
#include "engine/scene/node.h"

namespace engine {

class SceneRoot;

/// Where a host hands in what the player does. Places are points on the screen; see `Viewport::toPoints`.
class Input : public Single<Input> {
public:
    /// The trees that it serves, the one in front first.
    explicit Input(std::vector<const SceneRoot*> roots) : roots_(std::move(roots)) {}

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void backKey();

    /// Scrolls the list under `location`; positive `notches` lead towards its start.
    void wheel(Vec2 location, float notches);

    /// While this is true the host shows its keyboard.
    [[nodiscard]] bool isEditingText() const { return editor_ != nullptr; }
    void typeText(std::string_view utf8);
    void editKey(EditKey key);
    /// Ends the editing of a text field, if any, which reports it.
    void endEditing();
    /// For text fields, which must end the editing before they go.
    void beginEditing(TextTarget& target);

private:
    struct Receiver {
        Handle<Node> node;
        std::shared_ptr<const Listeners::Entry> entry;

        [[nodiscard]] bool isListening() const;
    };
    using Phase = std::function<void(Touch&)> TouchListener::*;

    [[nodiscard]] std::vector<Node*> nodesFromFront() const;
    [[nodiscard]] std::vector<Receiver> receivers() const;
    void tell(const std::vector<Receiver>& claims, Phase phase, Vec2 location);

    std::vector<const SceneRoot*> roots_;
    Touch touch_;
    std::vector<Receiver> claims_;
    TextTarget* editor_ = nullptr;
};

}  // namespace engine
