#pragma once

#include <SDL.h>

namespace engine {

/// Keeps one of SDL's subsystems running. Any number may share it.
class SdlSubsystem {
public:
    /// `flag` is one of SDL's `SDL_INIT_` values.
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    [[nodiscard]] bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace engine
