/*
 * Opens a window with its GL context on top of SDL's video, which is started on first need. The
 * attributes are set before the window is created, because SDL reads them then.
 */
#include "engine/render/gl_window.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

bool startVideo() {
    // SDL would turn SIGINT into an event, which not every program reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

GlWindow::GlWindow(const char* title, int width, int height, std::uint32_t flags)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    if (!startVideo()) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Order and clipping are settled before GL sees a frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Takes a reference of its own to the driver, with no unload to match, so closing the last
    // window does not unload it.
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw std::runtime_error(SDL_GetError());
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL));
    // Without a window no context is tried, so the one check below covers both failures and SDL's
    // message still names the first.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(SDL_GetError());
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

}  // namespace engine
