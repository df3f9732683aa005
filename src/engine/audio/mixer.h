#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/string_map.h"

struct Mix_Chunk;

namespace engine {

/// The sound device and the decoded sounds. The device is opened by whatever needs it; an open one is fed even with
/// silence, which costs CPU, so it can be closed in between without losing the sounds. Without a device every operation
/// does nothing.
class Mixer {
public:
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decodes the file, if that has not been done. Null when that is not possible.
    Mix_Chunk* load(const std::string& path);
    /// `id` is for `stop`. With every channel busy, the oldest sound gives way.
    void play(const std::string& path, unsigned id);
    void stop(unsigned id);
    void stopMusic();
    /// From 0 to 1.
    void setVolume(float volume);
    void setPaused(bool paused);

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isPlaying() const;
    void close();

private:
    static constexpr int kChannels = 16;

    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    bool open();

    StringMap<std::unique_ptr<Mix_Chunk, FreeChunk>> sounds_;
    /// Of the sound last started on each channel.
    std::array<unsigned, kChannels> ids_{};
    float volume_ = 1;
    bool open_ = false;
    bool unavailable_ = false;
};

}  // namespace engine
