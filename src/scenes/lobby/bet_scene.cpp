/*
 * Runs the bet screen, where the player picks solo or team play, a stake and a target score, then
 * starts the match or goes back. The constructor builds the nodes, hooks up input and lays the
 * screen out, in that order, since the layout uses the nodes. Choices go straight into the stored
 * settings through SetGameType and SetGameMode, while singleMode_ keeps the mode at hand for the
 * target picker and the analytics. Both ways out exchange the sprite sheet before they call the
 * navigator.
 */
#include "scenes/lobby/bet_scene.h"

#include <fmt/core.h>

#include "engine/actions/actions.h"
#include "scenes/lobby/mode_selector.h"
#include "scenes/lobby/play_section.h"
#include "scenes/lobby/stake_picker.h"
#include "scenes/lobby/target_picker.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/screen_events.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kSheet = "bet.plist";
constexpr const char* kCategory = "BETSCENE_EVENT";

// GameRoomsScene stores 0 before it opens this screen, so any other value means that the player
// did not come through the rooms.
bool cameFromPlayNow() {
    return keys::betScreen.get() != 0;
}

}  // namespace

std::unique_ptr<Screen> BetScene::createScene(Navigator& navigator) {
    return std::make_unique<BetScene>(navigator);
}

BetScene::BetScene(Navigator& navigator) : Screen("BetScene", navigator, "Bet Screen") {
    logAction(kCategory, "BETSCENE_INIT");
    logAction(kCategory, "BETSCENE_CREATEUI");
    CreateUI();
    logAction(kCategory, "BETSCENE_CREATEUI_ENDED");

    onTouch({.ended = [this](Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        GoToGameRooms();
        return true;
    });
    drawLayout(true);
    logAction(kCategory, "BETSCENE_INIT_ENDED");
}

void BetScene::CreateUI() {
    const Size visible = visibleSize();
    const int selectedRoom = keys::selectedroom.get();
    const RoomInfo& room = roomInfo(selectedRoom);
    const float coins = settings().coin.get();

    // Rooms count from 0 but the pictures from 1: room 0 shows roombg1.jpg.
    background_ = addBackground(fmt::format("backgrounds/roombg{}.jpg", selectedRoom + 1), kCategory);
    if (background_) shade_ = add(colorLayer(kBlack.withAlpha(163)), {.name = "backgroundLayer"});
    bottomBar_.emplace(*this, BottomBar::Setup{.category = kCategory, .returnTo = kReturnToBet, .sheet = kSheet});
    // Starts invisible; drawLayout fades it in the first time the screen is in portrait.
    title_ = add(label(localize("TABLE") + std::to_string(room.unlockLevel), centered(heavy(40, kTitleGrey))),
                 {.name = "lblLevel", .z = 3, .opacity = 0});
    mode_ = add(std::make_unique<ModeSelector>());
    stake_ = add(std::make_unique<StakePicker>(StakeRange(room, coins)));
    target_ = add(std::make_unique<TargetPicker>([this](int target) {
        SoundManager::playSound(SoundNames::pass);
        SetGameType(target);
    }));

    std::function<void()> onPlay;
    // GoToGameScene takes the stake without looking at the balance, so the check is made here.
    // With a smallest stake of 500, 499 coins leave the callback empty.
    if (coins >= static_cast<float>(room.minBet)) onPlay = [this] { GoToGameScene(); };
    play_ = add(std::make_unique<PlaySection>(onPlay));
    backButton_ = add(button(frame("back.png"), [this] { GoToGameRooms(); }),
                      {.name = "btnBack", .at = {-visible.width / 2, visible.height - 30}});

    // Comes after the pickers are made, because it shows the mode in two of them. A stored value
    // other than 1 means team play and is written back as 0.
    SetGameMode(keys::isSingleMode.get() == 1);
}

void BetScene::drawLayout(bool entrance) {
    const Size visible = visibleSize();
    const bool landscape = visible.isLandscape();

    glide(background_, visible.middle(), visible);
    if (shade_) shade_->setSize(visible);
    bottomBar_->layOut();
    // Only portrait has room for the title.
    title_->setPosition({visible.width / 2, visible.height + (landscape ? BetSection::kContentLift : -50)});
    // Opacity is 0 only before the first fade, so later rotations do not repeat it.
    if (!landscape && title_->opacity() == 0) title_->run(act::fadeTo(0.7f, 255));
    mode_->layOut();
    stake_->layOut(entrance);
    target_->layOut(entrance);
    play_->layOut(entrance);
    glide(backButton_, {50, visible.height - (landscape ? 37 : 45)}, {70, 70});

    // Besides showing the target, this stores the picker's present stake, on entrance and after
    // each rotation.
    SetGameType(settings().settingLosingScore());
}

void BetScene::touchEnded(const Touch& touch) {
    if (bottomBar_->tapAvatar(touch)) return;
    // The test asks whether a choice was hit, not which one: a tap on team play yields a present
    // value of false.
    if (const std::optional<bool> solo = mode_->choiceAt(touch)) {
        playClick();
        SetGameMode(*solo);
    }
}

void BetScene::SetGameType(int target) {
    settings().bid.set(stake_->stake());
    settings().losing_score.set(target);
    target_->show(target, singleMode_);
}

void BetScene::SetGameMode(bool solo) {
    singleMode_ = solo;
    keys::isSingleMode.set(solo ? 1 : 0);
    mode_->show(solo);
    target_->show(settings().settingLosingScore(), solo);
}

void BetScene::GoToGameScene() {
    playClick();
    // Read afresh, as the stake may have changed since SetGameType last stored it. One reading
    // serves both the setting and the payment, so the two agree.
    const int stake = stake_->stake();
    settings().bid.set(stake);
    settings().coin.add(-static_cast<float>(stake));
    ThirdPartyManager::logEvent(kCategory, cameFromPlayNow() ? "START_GAME_FROM_PLAYNOW" : "START_GAME_FROM_TABLE",
                                singleMode_ ? "SINGLE" : "DOUBLE", playerLevel());
    Operations::ImageFileRemove(kSheet);
    Operations::ImageFileAdd("game-1.plist");
    navigator().openTable();
}

void BetScene::GoToGameRooms() {
    playClick();
    Operations::ImageFileRemove(kSheet);
    // The sheet must belong to the screen that is opened, so each branch changes both together.
    if (cameFromPlayNow()) {
        Operations::ImageFileAdd("main.plist");
        navigator().openMainMenu(false);
    } else {
        Operations::ImageFileAdd("rooms.plist");
        navigator().openRooms();
    }
}

}  // namespace spades
