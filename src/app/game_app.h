#pragma once

#include <memory>

#include "engine/application.h"

namespace spades {

/// The game as its host sees it: sets up the display, owns the services, and passes the moments of the application's
/// life on to the visible screen. Make it after the platform and the stage, and end it before them.
class GameApp final : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
    void screenSizeChanged(int width, int height) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace spades
