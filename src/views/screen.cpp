/*
 * Holds what the screens have in common: naming and reporting themselves, passing on a change of
 * size, forgetting the saved game and showing a background.
 */
#include "views/screen.h"

#include "services/core/file_storage.h"
#include "services/third_party_manager.h"

namespace spades {

using namespace engine;

Screen::Screen(std::string name, Navigator& navigator) : navigator_(navigator) {
    setName(std::move(name));
}

Screen::Screen(std::string name, Navigator& navigator, const char* reportedName) : Screen(std::move(name), navigator) {
    ThirdPartyManager::logScreen(reportedName);
}

void Screen::screenSizeChanged() {
    // Only direct children are asked, so an overlay nested deeper has to be resized by its parent.
    for (Node* node : children()) {
        if (auto* overlay = dynamic_cast<FollowsScreenSize*>(node)) overlay->resize();
    }
    requestLayout();
}

void Screen::enterBackground() {
    savedGameFile::reset();
}

Sprite* Screen::addBackground(const std::string& fileName, const std::string& category, int eventValue) {
    const Size visible = visibleSize();
    Sprite* background =
        add(sprite(file(fileName)), {.name = "background", .at = visible.middle(), .scaledTo = visible});
    if (!background)
        ThirdPartyManager::logEvent(category, "BACKGROUND_LOAD_ERROR", "BACKGROUND_LOAD_ERROR", eventValue);
    return background;
}

Size coveringSize(const Node& background) {
    // One factor serves both sides, so the picture is not distorted. A picture of 1000 by 1000 on
    // a screen of 800 by 600 takes 0.8, and becomes 800 by 800.
    const Vec2 stretch = background.scaleFor(visibleSize());
    return background.size() * (visibleSize().isLandscape() ? stretch.x : stretch.y);
}

}  // namespace spades
