/*
 * Each method builds one scene and hands it to the stage in place of the current one. The scenes
 * receive this router by reference to navigate with, so it has to outlive them. The router keeps
 * no record of where the player has been.
 */
#include "app/screen_router.h"

#include "engine/stage.h"
#include "scenes/lobby/bet_scene.h"
#include "scenes/lobby/game_rooms_scene.h"
#include "scenes/lobby/main_menu_scene.h"
#include "scenes/lobby/rules_scene.h"
#include "scenes/profile/profile_scene.h"
#include "scenes/profile/settings_scene.h"
#include "scenes/rewards/market_scene.h"
#include "scenes/rewards/result_scene.h"
#include "scenes/rewards/wheel_scene.h"
#include "scenes/table/game_scene.h"

namespace spades {

using engine::stage;

// The splash scene passes true when it finds no match to resume.
void ScreenRouter::openMainMenu(bool mayOfferSisterGame) {
    stage().replaceScene(MainMenuScene::createScene(*this, mayOfferSisterGame));
}

void ScreenRouter::openRooms() {
    stage().replaceScene(GameRoomsScene::createScene(*this));
}

void ScreenRouter::openBet() {
    stage().replaceScene(BetScene::createScene(*this));
}

void ScreenRouter::openRules() {
    stage().replaceScene(RulesScene::createScene(*this));
}

void ScreenRouter::openWheel() {
    stage().replaceScene(WheelScene::createScene(*this));
}

void ScreenRouter::openShop() {
    stage().replaceScene(MarketScene::createScene(*this));
}

void ScreenRouter::openProfile() {
    stage().replaceScene(ProfileScene::createScene(*this));
}

void ScreenRouter::openOptions() {
    stage().replaceScene(SettingsScene::createScene(*this));
}

void ScreenRouter::openTable() {
    stage().replaceScene(GameSceneTavrin::createScene(*this));
}

// The splash scene comes here only after keepSavedGameToResume() has returned true and the sheet
// "game-1.plist" has been added.
void ScreenRouter::openSavedTable() {
    stage().replaceScene(GameSceneTavrin::createForSavedGame(*this));
}

// createScene runs before replaceScene, so it receives the score before the stage is told to
// change scenes.
void ScreenRouter::openWin(const ScoreLayer& score) {
    stage().replaceScene(WinScene::createScene(*this, score));
}

void ScreenRouter::openLose(const ScoreLayer& score) {
    stage().replaceScene(LoseScene::createScene(*this, score));
}

}  // namespace spades
