#include "host/desktop/main_loop.h"

#include <algorithm>
#include <utility>

#include "engine/core/platform.h"
#include "engine/render/viewport.h"
#include "engine/stage.h"
#include "host/desktop/controls.h"
#include "host/desktop/window.h"

namespace spades::desktop {
namespace {

using namespace engine;

constexpr double kLongestSleep = 3600;

double now() {
    return platform().clock.monotonic();
}

bool waitForEvent(SDL_Event& event, double until) {
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::max(until - now(), 0.0) * 1000))) != 0;
}

}  // namespace

MainLoop::MainLoop(Window& window, Application& application) : window_(window), application_(application) {
    platform().mainQueue.setWaker([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
}

MainLoop::~MainLoop() {
    platform().mainQueue.setWaker({});
}

void MainLoop::run() {
    while (!isOver()) {
        runFrame();
        waitForNextFrame();
    }
}

bool MainLoop::isOver() const {
    return closed_ || stage().wantsToQuit();
}

void MainLoop::runFrame() {
    // A frame that starts a little late does not delay the next, so that an animation keeps an even pace.
    const double interval = stage().frameInterval();
    nextFrameAt_ = (now() - nextFrameAt_ < interval / 2 ? nextFrameAt_ : now()) + interval;

    // Once a frame, however many sizes the window went through while its edge was dragged.
    if (const Size size = window_.frameSize(); size != viewport().frameSize() && !inBackground_) {
        application_.screenSizeChanged(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    stage().tick();
    followTextEditing();
    if (stage().needsRedraw() || (exposed_ && !inBackground_)) window_.show(stage().buildFrame());
    exposed_ = false;
}

void MainLoop::waitForNextFrame() {
    const double idle = stage().needsRedraw() ? 0 : std::min(stage().idleTime().value_or(kLongestSleep), kLongestSleep);
    double until = std::max(nextFrameAt_, now() + idle);
    // A phone reports a moving finger once a frame. A mouse reports every pixel, in steps too small to start a drag.
    std::optional<SDL_Event> motion;
    for (SDL_Event event; !isOver() && waitForEvent(event, until); until = nextFrameAt_) {
        if (event.type == SDL_MOUSEMOTION) {
            motion = event;
            continue;
        }
        if (motion) handle(*std::exchange(motion, std::nullopt));
        handle(event);
    }
    if (motion) handle(*motion);
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (!inBackground_) {
        applyControl(event, window_);
    }
}

void MainLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:  // Wayland reports no other end of being minimised.
            setInBackground(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        default: break;
    }
}

void MainLoop::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        application_.enterBackground();
        store().sync();
    } else {
        application_.enterForeground();
    }
}

}  // namespace spades::desktop
