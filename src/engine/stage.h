#pragma once

#include <optional>

#include "engine/core/single.h"
#include "engine/input/input.h"
#include "engine/scene/layer.h"

namespace engine {

struct StageOptions {
    /// In pixels.
    Size frameSize{540, 960};
    bool audible = true;
};

/// The running scene, and all that scenes share: the viewport, the caches, the audio, time and input. It needs a
/// `Platform`, and no window or GL: the host asks it for frames and draws them.
class Stage : public Single<Stage> {
public:
    explicit Stage(const StageOptions& options);
    ~Stage();

    // For the game

    /// `next` takes over at the end of this frame. Until then the running scene gets no input, and its actions and
    /// timers stand still. A second call in the same frame replaces the first.
    void replaceScene(std::unique_ptr<Scene> next);
    /// Null before the first frame.
    [[nodiscard]] Scene* scene() const;
    /// The scene that is about to take over, if any.
    [[nodiscard]] Scene* nextScene() const;
    /// Ends the scenes now, so that they go before the services that they use.
    void clear();

    /// The least time from one frame to the next.
    void setFrameInterval(float seconds);
    [[nodiscard]] float frameInterval() const;
    /// While stopped, time counts for no action and no timer, nothing posted runs and nothing is drawn. Stopping ends
    /// the editing of a text field, cancels a touch and syncs the store.
    void stopAnimation();
    void startAnimation();
    /// Asks the host to end the program.
    void quit();

    // For the host

    [[nodiscard]] Input& input();
    /// Drawn over the scene and first in line for input; it outlasts scenes, and no pause touches it.
    [[nodiscard]] Node& hostOverlay();

    /// One frame's work at the clock's time: posted work, actions and timers, a change of scene, and the store's
    /// commit.
    void tick();
    /// Seconds until `tick` has something to do; nothing when only input or posted work can change that. Delays and
    /// actions on hidden nodes do not keep the loop awake.
    [[nodiscard]] std::optional<double> idleTime() const;
    /// Whether anything visible has changed since the last `buildFrame`.
    [[nodiscard]] bool needsRedraw() const;
    const DrawList& buildFrame();
    [[nodiscard]] bool wantsToQuit() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

[[nodiscard]] inline Stage& stage() {
    return Stage::instance();
}

}  // namespace engine
