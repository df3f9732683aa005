/*
 * Opens the game's window through SDL, draws its frames and converts between the desktop's units
 * and pixels. The display is connected first, then the window is made, and its icon and settings
 * follow. Failure of either of the first two becomes an error worded for the player, while an icon
 * that does not load is passed over.
 */
#include "host/desktop/window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace spades::desktop {
namespace {

using namespace engine;

constexpr Size kUpright{540, 960};
constexpr Size kSideways{960, 540};

bool isSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && value[0] != '\0';
}

[[noreturn]] void failForDisplay() {
    throw std::runtime_error("no display was found: start the game from a desktop session, or set DISPLAY");
}

void connectToDisplay() {
    // Left to itself, SDL falls back to a driver that shows nothing. Whoever names a driver gets it.
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool x11 = isSet("DISPLAY");
        const bool wayland = isSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) failForDisplay();
        // SDL tries the drivers in the order listed, so where both are there X11 goes first and
        // Wayland is the fallback.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Spades");
    // Without this, SDL keeps back the click that gives the window focus, and the player would
    // have to click again.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!startVideo()) failForDisplay();
}

std::optional<Size> roomOn(int display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return std::nullopt;
    return Size{bounds.w, bounds.h};
}

GlWindow openWindow(std::optional<Size> wanted) {
    // Comes first because the display's bounds can only be asked for once video has started.
    connectToDisplay();
    // A usable height of 728 is less than 960 and gives 960x540, while 1040 gives 540x960. If the
    // bounds are unknown, kUpright is compared with itself and the window is upright.
    const Size size = wanted.value_or(roomOn(0).value_or(kUpright).height < kUpright.height ? kSideways : kUpright);
    try {
        return {"Spades", static_cast<int>(size.width), static_cast<int>(size.height),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("OpenGL ES 2 is not available ({}): install your graphics driver, or Mesa with scripts/setup",
                        error.what()));
    }
}

}  // namespace

Window::Window(std::optional<Size> size, const std::string& iconPath) : window_(openWindow(size)) {
    SDL_SetWindowMinimumSize(window_.handle(), kSmallestSide, kSmallestSide);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(iconPath.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window_.handle(), icon.get());
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // The window manager may have had its own idea of the size, and the game picks its pictures by the first one.
    SDL_PumpEvents();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    return {width, height};
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.handle(), &width, &height);
    return {width, height};
}

Vec2 Window::toPixels(Vec2 place) const {
    // The ratio of the widths serves both axes: with 540 units over 1080 pixels, (10, 20) becomes
    // (20, 40).
    return place * (frameSize().width / size().width);
}

void Window::turn() {
    const Size from = size();
    Size to{from.height, from.width};
    // The window still has the size the last turn gave it, so this one goes back to the exact
    // former size. After a resize in between the sizes differ, and the turn is worked out anew.
    if (lastTurn_ && lastTurn_->to == from) {
        to = lastTurn_->from;
    } else if (const auto room = roomOn(SDL_GetWindowDisplayIndex(window_.handle()))) {
        // The 1 allows shrinking only. Where 1920x1040 is usable, 1600x900 turns into 900x1600, is
        // scaled by 0.65 and becomes 585x1040. Turning back then gives 1600x900, not 1040x585.
        to = to * std::min({1.f, room->width / to.width, room->height / to.height});
    }
    // Rounded before it is remembered, since the next turn compares it with a window size in whole
    // units.
    to = {std::round(to.width), std::round(to.height)};
    lastTurn_ = {from, to};
    SDL_RestoreWindow(window_.handle());
    SDL_SetWindowSize(window_.handle(), static_cast<int>(to.width), static_cast<int>(to.height));
}

void Window::show(const DrawList& frame) {
    renderer_.draw(frame);
    SDL_GL_SwapWindow(window_.handle());
}

}  // namespace spades::desktop
