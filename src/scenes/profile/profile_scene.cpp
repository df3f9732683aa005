/*
 * Shows the profile screen and routes its touches to the statistics, the back button and the
 * achievements button. The constructor creates the nodes, connects the input and then places
 * everything; a rotation repeats only the placing. The back button and the back key share goBack,
 * which picks the next screen from a stored return code.
 */
#include "scenes/profile/profile_scene.h"

#include "scenes/profile/return_route.h"
#include "services/core/localization.h"
#include "services/core/stored_keys.h"
#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "services/third_party_manager.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

std::unique_ptr<Screen> ProfileScene::createScene(Navigator& navigator) {
    return std::make_unique<ProfileScene>(navigator);
}

ProfileScene::ProfileScene(Navigator& navigator) : Screen("ProfileScene", navigator, "Profile Screen") {
    // Must come before drawLayout, which uses the editor and the statistics without checking that
    // they exist.
    CreateUI();
    onTouch({.ended = [this](const Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        goBack();
        return true;
    });
    drawLayout();
}

void ProfileScene::CreateUI() {
    background_ = addBackground("backgrounds/redbg.jpg", "PROFILESCENE_EVENT");
    backButton_ = add(sprite(frame("back.png")), {.name = "backButton"});
    achievementsButton_ = add(sprite(file("achievement_button.png")), {.visible = false});
    title_ = add(label(localize("PR_PROFILE"), heavy(35, kPeach)));
    editor_.emplace(*this);
    statistics_.emplace(*this);
}

// Reads the screen size afresh on each call and places every node from it, so it can be repeated
// after a rotation.
void ProfileScene::drawLayout() {
    constexpr Size kButton{70, 70};
    const Size visible = visibleSize();
    const auto [w, h] = visible;
    const float buttonY = h - (visible.isLandscape() ? 37 : 60);

    glide(background_, visible.middle(), visible);
    glide(backButton_, {60, buttonY}, kButton);
    glide(achievementsButton_, {w - 60, buttonY}, kButton);
    title_->setPosition({w / 2, h - (visible.isLandscape() ? 30 : 60)});
    editor_->layOut(h, {.caption = 280, .box = 330});
    statistics_->layOut();
}

void ProfileScene::touchEnded(const Touch& touch) {
    // The panel sees each touch first and reports nothing back, so the buttons are tested whatever
    // it did.
    statistics_->touchEnded(touch);
    if (hits(backButton_, touch)) {
        goBack();
    } else if (hits(achievementsButton_, touch)) {
        ThirdPartyManager::showAchievements();
    }
}

void ProfileScene::goBack() {
    const int code = keys::profileScreen.get();
    // On the way to the rooms or the shop there is no click and the profile sheet stays loaded.
    // With other codes the sheet is removed before returnTo adds the next one.
    if (code != kReturnToRooms && code != kReturnToShop) {
        playClick();
        Operations::ImageFileRemove("profile.plist");
    }
    returnTo(code, navigator());
}

}  // namespace spades
