/*
 * Runs the program frame by frame for a host: tick does a frame's work, buildFrame turns the scene
 * and the overlay into a draw list, and idleTime and needsRedraw tell the host when either is
 * worth calling. A new scene waits in nextScene until tick has advanced everything, so the old one
 * is never destroyed from within its own actions or timers. The services and both trees live in
 * one State.
 */
#include "engine/stage.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/viewport.h"
#include "engine/scene/pending_frame.h"
#include "engine/scene/scene_root.h"
#include "engine/scene/scheduler.h"
#include "engine/text/font_cache.h"

namespace engine {
namespace {

constexpr double kAudioPollSeconds = 0.25;
constexpr double kStoreRetrySeconds = 2;
constexpr float kAboveAnyScene = 1e6f;

class Overlay final : public Node {
public:
    Overlay() { liftSubtree(kAboveAnyScene); }
};

}  // namespace

struct Stage::State {
    explicit State(const StageOptions& options) : viewport(options.frameSize), audio(options.audible) {}

    // Members are destroyed from last to first, so the scenes and the overlay go before the
    // services declared above them.
    Viewport viewport;
    PictureCache pictures;
    FontCache fonts;
    Audio audio;
    DrawList drawList;
    Scheduler scheduler{platform().clock};
    PendingFrame pending;

    // Takes the addresses of two roots that are not constructed yet, so Input may only store them
    // while it is being built.
    Input input{{&overlay, &scene}};
    SceneRoot overlay;
    SceneRoot scene;
    std::unique_ptr<Scene> nextScene;

    Size drawnFrameSize;
    Size drawnDesignSize;
    float frameInterval = 1.0f / 60;
    bool audioIsBusy = false;
    bool storeIsFailing = false;
    bool wantsToQuit = false;
};

Stage::Stage(const StageOptions& options) : state_(std::make_unique<State>(options)) {
    state_->overlay.replace(std::make_unique<Overlay>());
}

Stage::~Stage() {
    // Empties both trees while every member of State is still alive.
    clear();
    state_->overlay.replace(nullptr);
}

void Stage::replaceScene(std::unique_ptr<Scene> next) {
    state_->scene.freeze();
    // The one that is passed over may be the caller.
    if (state_->nextScene) state_->pending.removed.push_back(std::move(state_->nextScene));
    state_->nextScene = std::move(next);
}

Scene* Stage::scene() const {
    // The cast holds because only replaceScene's argument, a Scene, or null is ever put into this
    // root.
    return static_cast<Scene*>(state_->scene.get());
}

Scene* Stage::nextScene() const {
    return state_->nextScene.get();
}

void Stage::clear() {
    state_->input.endEditing();
    state_->nextScene.reset();
    state_->scene.replace(nullptr);
}

void Stage::setFrameInterval(float seconds) {
    state_->frameInterval = seconds;
}

float Stage::frameInterval() const {
    return state_->frameInterval;
}

void Stage::stopAnimation() {
    state_->input.endEditing();
    state_->input.touchCancelled();
    state_->scheduler.stop();
    state_->storeIsFailing = !store().sync();
}

void Stage::startAnimation() {
    state_->scheduler.start();
    state_->pending.needsRedraw = true;
}

void Stage::quit() {
    state_->wantsToQuit = true;
}

Input& Stage::input() {
    return state_->input;
}

Node& Stage::hostOverlay() {
    return *state_->overlay.get();
}

void Stage::tick() {
    State& state = *state_;
    if (!state.scheduler.isStopped()) {
        state.scheduler.beginFrame();
        // Posted work runs at the frame's fixed time. A timer that it sets takes this frame's
        // number, and so is first called in the next frame.
        platform().mainQueue.drain();
        state.scheduler.advance();
        // Before the change of scene, so that the time spent building the new one is not taken from its entrance.
        state.scheduler.endFrame();

        // Removed nodes, and a scene that was passed over, go only now that the callbacks run by
        // drain and advance have returned.
        state.pending.destroyRemoved();
        if (state.nextScene) {
            state.input.endEditing();
            state.scene.replace(std::move(state.nextScene));
        }
    }
    // This and the commit also go on while time is stopped.
    state.audioIsBusy = state.audio.restIfQuiet();
    state.storeIsFailing = !store().commit();
}

std::optional<double> Stage::idleTime() const {
    const State& state = *state_;
    double idle = kNever;
    if (!state.scheduler.isStopped()) {
        idle = state.nextScene || !platform().mainQueue.empty() ? 0 : state.scheduler.idleTime();
    }
    if (state.audioIsBusy) idle = std::min(idle, kAudioPollSeconds);
    // With a timer due in 3 seconds and audio busy, idle is 0.25 here. Uncommitted writes bring it
    // down to 0, but after a failed commit the retry time of 2 leaves it at 0.25, so that a
    // failing store does not keep the loop spinning.
    if (store().hasUncommittedWrites()) idle = std::min(idle, state.storeIsFailing ? kStoreRetrySeconds : 0);
    return idle == kNever ? std::nullopt : std::optional(idle);
}

bool Stage::needsRedraw() const {
    const State& state = *state_;
    // Comparing the sizes catches a changed viewport without any node having to report it.
    return !state.scheduler.isStopped() &&
           (state.pending.needsRedraw || state.drawnFrameSize != state.viewport.frameSize() ||
            state.drawnDesignSize != state.viewport.designSize());
}

const DrawList& Stage::buildFrame() {
    State& state = *state_;
    // First, since a node may ask for another frame while it is drawn.
    state.pending.needsRedraw = false;
    state.drawList.begin();
    state.scene.draw(state.drawList);
    state.overlay.draw(state.drawList);
    state.drawList.finish();

    state.drawnFrameSize = state.viewport.frameSize();
    state.drawnDesignSize = state.viewport.designSize();
    // The list belongs to the stage, and the next call fills it anew.
    return state.drawList;
}

bool Stage::wantsToQuit() const {
    return state_->wantsToQuit;
}

}  // namespace engine
