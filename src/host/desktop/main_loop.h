#pragma once

#include <SDL_events.h>

#include "engine/application.h"

namespace spades::desktop {

class Window;

/// Runs an application on the current stage in a window: never faster than the frame interval, drawing only what has
/// changed, and asleep while there is nothing to do.
class MainLoop {
public:
    MainLoop(Window& window, engine::Application& application);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// Until the window is closed or the application asks to quit.
    void run();

private:
    void runFrame();
    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    [[nodiscard]] bool isOver() const;

    Window& window_;
    engine::Application& application_;
    double nextFrameAt_ = 0;
    bool inBackground_ = false;
    bool exposed_ = false;
    bool closed_ = false;
};

}  // namespace spades::desktop
