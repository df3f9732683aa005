/*
 * Plays decoded effects through SDL_mixer. The device is opened on demand and can be closed and
 * reopened while the decoded sounds are kept, so playing must not assume that a loaded sound means
 * an open device. Each channel remembers the id it was last given, which is how one effect is
 * found again to be stopped.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

}  // namespace

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// The device closes first so that no channel still plays a chunk being freed, and the chunks go
// before the library shuts down.
Mixer::~Mixer() {
    close();
    sounds_.clear();
    Mix_Quit();
}

bool Mixer::open() {
    if (open_ || unavailable_) return open_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No change of format is allowed, so that sounds decoded for one opening suit the next.
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
        // Balances the successful initialisation, as close does nothing for a device that never
        // opened.
        if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Entries are added only after a successful opening, so any entry shows that a device has
    // worked before.
    if (!open_) {
        // A device that has worked before may only be busy or unplugged for now.
        unavailable_ = sounds_.empty();
        if (unavailable_) log("no sound device was found: playing without sound");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Needs the channels to exist, and brings back the volume chosen while the device was closed.
    setVolume(volume_);
    return true;
}

void Mixer::close() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* Mixer::load(const std::string& path) {
    if (const auto known = sounds_.find(path); known != sounds_.end()) return known->second.get();
    if (!open()) return nullptr;
    // A failed decoding is stored as null, so the file is neither tried nor logged here again.
    Mix_Chunk* const sound = sounds_.emplace(path, Mix_LoadWAV(path.c_str())).first->second.get();
    if (!sound) logMissing("sound", path);
    return sound;
}

void Mixer::play(const std::string& path, unsigned id) {
    Mix_Chunk* const sound = load(path);
    // A remembered sound comes back without opening anything, so the device may still be closed
    // here.
    if (!sound || !open()) return;
    int channel = Mix_GroupAvailable(kAllChannels);
    // With no channel free, the smallest id marks the effect started longest ago, and it gives
    // way. Ids of 7, 5 and 9 pick channel 1.
    if (channel < 0) channel = static_cast<int>(std::ranges::min_element(ids_) - ids_.begin());
    Mix_PlayChannel(channel, sound, 0);
    ids_[channel] = id;
}

void Mixer::stop(unsigned id) {
    const auto* const found = std::ranges::find(ids_, id);
    if (open_ && found != ids_.end()) Mix_HaltChannel(static_cast<int>(found - ids_.begin()));
}

void Mixer::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void Mixer::setVolume(float volume) {
    volume_ = volume;
    if (open_) Mix_Volume(kAllChannels, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::setPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(kAllChannels);
    } else {
        Mix_Resume(kAllChannels);
    }
}

// Paused channels count as playing too, so a caller that cares must check for the pause itself.
bool Mixer::isPlaying() const {
    return open_ && Mix_Playing(kAllChannels) > 0;
}

}  // namespace engine
