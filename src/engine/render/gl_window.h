#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace engine {

/// Starts SDL's video, if it does not run yet; false when there is none. It and the GL driver then stay until the
/// process ends: loading the driver is slow, and unloading it strands the memory of its globals.
[[nodiscard]] bool startVideo();

/// An SDL window with an OpenGL ES 2 context, which starts out current.
class GlWindow {
public:
    /// `flags` are SDL's window flags. Throws, with SDL's reason, when there is no such GL.
    GlWindow(const char* title, int width, int height, std::uint32_t flags);

    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }
    void makeCurrent() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
