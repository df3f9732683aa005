/*
 * Renders a draw list through a hidden window's GL context and hands back the pixels. The window
 * and renderer are built once; each draw then makes their context current, renders into a fresh
 * texture of the frame's size, reads it back and turns it the right way up.
 */
#include "engine/render/offscreen.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/gl_window.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// `glReadPixels` hands over the bottom row first. Swapping in pairs needs no second buffer: of 5
// rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
void flipRows(Screenshot& shot) {
    const auto row = [&](std::ptrdiff_t y) { return shot.pixels.begin() + y * shot.width; };
    for (int y = 0; y < shot.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
}

}  // namespace

bool Screenshot::savePng(const std::string& path) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) return false;
    std::ranges::copy(pixels, static_cast<Color*>(surface->pixels));
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Member order counts: the renderer needs the window's GL context, and as the later member it is
// destroyed first, while the window still exists.
struct Offscreen::State {
    GlWindow window{"", 1, 1, SDL_WINDOW_HIDDEN};
    Renderer renderer;
};

Offscreen::Offscreen() {
    // SDL reads this hint when its video starts, so it must be set before the state makes the
    // window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    state_ = std::make_unique<State>();
}

Offscreen::~Offscreen() {
    // Another context may be current by now, and the renderer's GL objects have to be deleted in
    // their own.
    state_->window.makeCurrent();
}

// The window's own surface cannot change its size, so each frame goes to a texture.
Screenshot Offscreen::draw(const DrawList& list) {
    state_->window.makeCurrent();
    const Size frame = list.mesh().frameSize;
    Screenshot shot{static_cast<int>(frame.width), static_cast<int>(frame.height)};
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);

    const GlTexture target = makeGlTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, shot.width, shot.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    const GlFramebuffer framebuffer(name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);

    state_->renderer.draw(list);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    flipRows(shot);
    return shot;
}

}  // namespace engine
