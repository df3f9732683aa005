#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/single.h"

namespace engine {

/// Plays sound effects. The device is opened for the first sound and rests while nothing plays; on a machine without
/// one everything works the same, silently.
class Audio : public Single<Audio> {
public:
    /// With `audible` false no device is ever opened and no file decoded.
    explicit Audio(bool audible);
    ~Audio();

    /// A file that is not there gives one line in the log.
    void preloadEffect(std::string_view file);
    /// Plays once. Returns an id above 0, or 0 when there is no such file.
    unsigned playEffect(std::string_view file);
    void stopEffect(unsigned id);
    /// From 0 to 1.
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const;

    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const;
    void stopMusic();

    /// Holds the effects that are playing; those started meanwhile are not heard. A long pause ends them.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const;

    /// Lets the device rest once all has been played. Returns whether it wants to be asked again.
    bool restIfQuiet();

    /// `listener` hears of each effect as it starts, audible or not.
    void setListener(std::function<void(std::string_view file)> listener);

private:
    struct State;
    std::unique_ptr<State> state_;
};

[[nodiscard]] inline Audio& audio() {
    return Audio::instance();
}

}  // namespace engine
