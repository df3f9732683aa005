/*
 * Prepares the display, the picture folders and the frame rate at launch, shows the splash scene,
 * and later passes background, foreground and resize events to the visible screen.
 */
#include "app/game_app.h"

#include "app/display_setup.h"
#include "app/screen_router.h"
#include "app/splash_scene.h"
#include "engine/audio/audio.h"
#include "engine/stage.h"
#include "services/services.h"

namespace spades {
namespace {

using namespace engine;

/// A screen that is about to take over counts as visible already: it is the one that has to follow.
Screen* visibleScreen() {
    // The cast gives null when there is no scene or the scene is not a Screen, so callers check
    // the result.
    return dynamic_cast<Screen*>(stage().nextScene() ? stage().nextScene() : stage().scene());
}

}  // namespace

struct GameApp::State {
    Services services;
    ScreenRouter router;
};

GameApp::GameApp() : state_(std::make_unique<State>()) {}

GameApp::~GameApp() {
    // Screens hold a reference to the router in `state_`, so they have to go before the members
    // are destroyed.
    stage().clear();
}

void GameApp::launch() {
    const Size frameSize = viewport().frameSize();
    viewport().setDesignSize(designSizeFor(frameSize));
    viewport().setContentScale(contentScaleFor(frameSize));
    platform().files.setSearchPaths(searchPathsFor(resourceSetFor(frameSize)));
    stage().setFrameInterval(1 / Settings::storedFrameRate());
    // Comes last because the splash scene reads the visible size and looks up its logo while it is
    // being built.
    stage().replaceScene(SplashScene::createScene(state_->router));
}

void GameApp::enterBackground() {
    ThirdPartyManager::logEvent("APPLICATION_EVENT", "APPLICATION_DIDENTERBACKGROUND", "", 0);
    stage().stopAnimation();
    audio().pause();
    if (Screen* screen = visibleScreen()) screen->enterBackground();
    // Follows the screen's own enterBackground, so that anything stored there is included.
    store().sync();
}

void GameApp::enterForeground() {
    ThirdPartyManager::logEvent("APPLICATION_EVENT", "APPLICATION_WILLENTERFOREGROUND", "", 0);
    stage().startAnimation();
    audio().resume();
    if (Screen* screen = visibleScreen()) screen->enterForeground();
}

void GameApp::screenSizeChanged(int width, int height) {
    // A width or height of zero would make designSizeFor divide by zero.
    if (width <= 0 || height <= 0) return;
    viewport().setFrameSize({width, height});
    // The picture set and the content scale stay as launch chose them.
    viewport().setDesignSize(designSizeFor({width, height}));
    if (Screen* screen = visibleScreen()) screen->screenSizeChanged();
}

}  // namespace spades
