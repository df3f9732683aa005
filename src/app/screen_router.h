/*
 * Implements Navigator for the game: GameApp owns the instance, and a screen such as SplashScene
 * sees it only as a Navigator, so it can move on without naming the next scene's class.
 */
#pragma once

#include "views/navigator.h"

namespace spades {

/// The one place that knows every screen.
class ScreenRouter final : public Navigator {
public:
    void openMainMenu(bool mayOfferSisterGame) override;
    void openRooms() override;
    void openBet() override;
    void openRules() override;
    void openWheel() override;
    void openShop() override;
    void openProfile() override;
    void openOptions() override;
    void openTable() override;
    void openSavedTable() override;
    void openWin(const ScoreLayer& score) override;
    void openLose(const ScoreLayer& score) override;
};

}  // namespace spades
