#include "app/screen_router.h"

#include "engine/stage.h"
#include "scenes/profile/profile_scene.h"
#include "scenes/profile/settings_scene.h"
#include "scenes/table/game_scene.h"

namespace spades {

using engine::stage;

void ScreenRouter::openMainMenu(bool) {}

void ScreenRouter::openRooms() {}

void ScreenRouter::openBet() {}

void ScreenRouter::openRules() {}

void ScreenRouter::openWheel() {}

void ScreenRouter::openShop() {}

void ScreenRouter::openProfile() {
    stage().replaceScene(ProfileScene::createScene(*this));
}

void ScreenRouter::openOptions() {
    stage().replaceScene(SettingsScene::createScene(*this));
}

void ScreenRouter::openTable() {
    stage().replaceScene(GameSceneTavrin::createScene(*this));
}

void ScreenRouter::openSavedTable() {
    stage().replaceScene(GameSceneTavrin::createForSavedGame(*this));
}

void ScreenRouter::openWin(const ScoreLayer&) {}

void ScreenRouter::openLose(const ScoreLayer&) {}

}  // namespace spades
