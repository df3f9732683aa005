#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/offscreen.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"
#include "support/core/test_device.h"

namespace spades::test {

/// A finger, a pair of eyes and patience, for whichever stage is running. Time passes only when it is told to, one
/// frame interval at a time, skipping idle stretches; nothing is drawn but for a screenshot.
///
/// A `path` is a node's name, or several with "/" between them, each looked for anywhere below the one before; among
/// equals the one drawn last is found.
class StageDriver {
public:
    explicit StageDriver(ManualClock& clock) : clock_(clock) {}

    /// Called after every frame, whoever lets it pass.
    std::function<void()> afterFrame;

    void step();
    /// One frame that comes that late.
    void step(double seconds);
    void wait(double seconds);
    /// Lets time pass until `done`, asked after each frame, or `limit` seconds; returns whether it came true.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, double limit = 60);

    /// Each of these lets one frame pass after every event.
    void tap(engine::Vec2 point);
    /// On the middle of the node, whatever lies over it. Throws when there is no such node.
    void tap(const engine::Node* node);
    void tap(std::string_view path);
    /// Moves in even steps, and rests before lifting unless `fling` is set.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3, bool fling = false);
    void pressBack();
    void type(std::string_view text);
    void press(engine::EditKey key);

    /// Null when there is none, or it is no `T`.
    template <class T = engine::Node>
    [[nodiscard]] T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }
    /// Whether there is such a node, visible with all its ancestors.
    [[nodiscard]] bool shows(std::string_view path) const;
    /// The text of the label at `path`. Throws when there is none.
    [[nodiscard]] std::string textOf(std::string_view path) const;
    /// The last drawn of the shown labels with exactly this text, or null.
    [[nodiscard]] engine::Node* findText(std::string_view text) const;
    /// The last drawn of the shown sprites and buttons with this picture, or null.
    [[nodiscard]] engine::Node* findPicture(std::string_view name) const;
    /// The scene and every node below it, in drawing order.
    [[nodiscard]] std::vector<engine::Node*> allNodes() const;

    [[nodiscard]] static engine::Rect screenBounds(const engine::Node& node);
    [[nodiscard]] engine::Screenshot screenshot();

private:
    [[nodiscard]] engine::Node* findNode(std::string_view path) const;

    ManualClock& clock_;
    std::unique_ptr<engine::Offscreen> offscreen_;
};

/// The children of `parent` that show the picture `name`, shown or not, in drawing order.
inline std::vector<engine::Node*> childrenWithPicture(const engine::Node& parent, std::string_view name) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent.children()) {
        const auto* picture = dynamic_cast<const engine::Sprite*>(child);
        if (picture && picture->pictureName().name == name) found.push_back(child);
    }
    return found;
}

}  // namespace spades::test
