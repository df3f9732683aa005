#include "app/splash_scene.h"

#include "model/saved_game.h"
#include "scenes/lobby/main_menu_scene.h"
#include "scenes/table/table_backdrop.h"
#include "services/core/reminders.h"
#include "services/services.h"
#include "services/sheets.h"

namespace spades {

using namespace engine;

namespace {

/// Has the largest pictures of the screen that follows decoded while the logo shows, so that it opens without waiting
/// for them. The test for a saved match is the one that the start-up makes half a second later.
void warmNextScreen() {
    if (hasSavedGame()) {
        Operations::ImageFileWarm({"common-1.plist", "game-1.plist"},
                                  TableBackdrop::imageFiles(keys::selectedroom.get()));
    } else {
        Operations::ImageFileWarm({"common-1.plist", "main.plist"}, {MainMenuScene::kBackgroundFile});
    }
}

}  // namespace

std::unique_ptr<Screen> SplashScene::createScene(Navigator& navigator) {
    return std::make_unique<SplashScene>(navigator);
}

SplashScene::SplashScene(Navigator& navigator) : Screen("SplashScene", navigator) {
    const Size visible = visibleSize();
    const char* picture = visible.isLandscape() ? "backgrounds/logo_hori.png" : "backgrounds/logo_vert.png";
    if (Node* logo = add(sprite(file(picture)), {.name = "logo", .at = visible.middle()})) {
        logo->setSize(logo->size() * (visible.width / 2 / logo->size().width));
    }
    warmNextScreen();
    after(0.5f, "GoToMainMenuScene", [this] { GoToMainMenuScene(); });
}

void SplashScene::GoToMainMenuScene() {
    Operations::ImageFileAdd("common-1.plist");
    // Keeps a memory clean-up away until the first screen's sheet has been loaded.
    ThirdPartyManager::setImageFileIsInProgress(true);
    CoreServices::createSettings();
    settings().notification.get() ? reminderNotifications::armReturns() : reminderNotifications::cancelReturns();
    SoundManager::preloadSounds();
    ThirdPartyManager::preload();

    if (keepSavedGameToResume()) {
        Operations::ImageFileAdd("game-1.plist");
        navigator().openSavedTable();
    } else {
        Operations::ImageFileAdd("main.plist");
        navigator().openMainMenu(true);
    }
}

}  // namespace spades
