#pragma once

#include "views/screen.h"

namespace spades {

/// Shows the logo for half a second, then starts the services and opens the saved match or the main menu.
class SplashScene final : public Screen {
public:
    explicit SplashScene(Navigator& navigator);
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator);

    /// The saved match has not been looked at yet, so it is left alone.
    void enterBackground() override {}

private:
    /// Gone too soon to be worth laying out again.
    void applicationHasNewRotation() override {}
    /// Despite its name, it resumes a saved match when there is one.
    void GoToMainMenuScene();
};

}  // namespace spades
