/*
 * Keeps the sound settings and passes playback to a mixer, which exists only when the program is
 * audible. Paths, ids, volumes and the pause are held here, so callers get the same answers with
 * or without a mixer. The mixer opens its device when it needs one, and restIfQuiet has to be
 * called repeatedly to close it again. Files and time come from the platform, which must exist
 * before they are asked for.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

/// Opening the device takes a moment, so it stays open across the short silences of a trick.
constexpr double kLingerSeconds = 4;

}  // namespace

struct Audio::State {
    std::optional<Mixer> mixer;
    StringMap<std::string> paths;
    std::function<void(std::string_view)> listener;
    unsigned lastId = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool paused = false;
    double restsAt = 0;

    // Only files that were found are remembered; a missing one is searched for again at each
    // request.
    const std::string* pathOf(std::string_view file) {
        if (const auto known = paths.find(file); known != paths.end()) return &known->second;
        if (auto path = platform().files.find(file)) return &paths.emplace(file, std::move(*path)).first->second;
        logMissing("sound", file);
        return nullptr;
    }

    void stayAwake() { restsAt = platform().clock.monotonic() + kLingerSeconds; }

    void setPaused(bool pause) {
        paused = pause;
        if (mixer) mixer->setPaused(pause);
    }
};

Audio::Audio(bool audible) : state_(std::make_unique<State>()) {
    if (audible) state_->mixer.emplace();
}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view file) {
    const std::string* const path = state_->pathOf(file);
    // Loading may open the device but does not extend its waking time, so the next restIfQuiet may
    // close it. The decoded sound stays with the mixer.
    if (path && state_->mixer) state_->mixer->load(*path);
}

unsigned Audio::playEffect(std::string_view file) {
    const std::string* const path = state_->pathOf(file);
    if (!path) return 0;
    // The id is given and the listener told before the pause is looked at, so a muted effect still
    // counts as started.
    const unsigned id = ++state_->lastId;
    if (state_->listener) state_->listener(file);
    if (state_->mixer && !state_->paused) {
        state_->mixer->play(*path, id);
        state_->stayAwake();
    }
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (state_->mixer) state_->mixer->stop(id);
}

void Audio::setEffectsVolume(float volume) {
    state_->effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (state_->mixer) state_->mixer->setVolume(state_->effectsVolume);
}

float Audio::effectsVolume() const {
    return state_->effectsVolume;
}

void Audio::setMusicVolume(float volume) {
    // The value is only stored and does not reach the mixer.
    state_->musicVolume = std::clamp(volume, 0.f, 1.f);
}

float Audio::musicVolume() const {
    return state_->musicVolume;
}

void Audio::stopMusic() {
    if (state_->mixer) state_->mixer->stopMusic();
}

void Audio::pause() {
    state_->setPaused(true);
}

void Audio::resume() {
    state_->setPaused(false);
}

bool Audio::isPaused() const {
    return state_->paused;
}

// Each call that finds sound playing moves the closing time on. A pause does not, so held effects
// are lost when it outlasts the linger. False means that no device is open, and asking can stop
// until the next sound.
bool Audio::restIfQuiet() {
    std::optional<Mixer>& mixer = state_->mixer;
    if (!mixer || !mixer->isOpen()) return false;
    if (mixer->isPlaying() && !state_->paused) state_->stayAwake();
    if (platform().clock.monotonic() < state_->restsAt) return true;
    mixer->close();
    return false;
}

void Audio::setListener(std::function<void(std::string_view file)> listener) {
    state_->listener = std::move(listener);
}

}  // namespace engine
