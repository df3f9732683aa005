/*
 * Builds the main menu and turns touches, the back key and rotations into gifts, videos and moves
 * to other screens. CreateUI makes the parts, drawLayout places them, and touchEnded tests each
 * tap against the nodes that view_ exposes. The gift runs from openGiftIfReady through
 * ShowCoinGain to collectGift or doubleGift, which both pay through creditGift. One video_ serves
 * both the free coins and the doubled gift, so its events are set anew for each use. The ways to
 * another screen from here pass through leaveFor before the navigator opens it.
 */
#include "scenes/lobby/main_menu_scene.h"

#include <cmath>

#include "engine/stage.h"
#include "scenes/lobby/hint_mode.h"
#include "scenes/lobby/menu_dialogs.h"
#include "scenes/lobby/stakes.h"
#include "services/core/file_storage.h"
#include "services/core/reminders.h"
#include "services/core/timer_operations.h"
#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/dialog_node.h"
#include "views/low_balance_top_up.h"
#include "views/player_info_layer.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kSheet = "main.plist";
constexpr const char* kCategory = "MAINMENU_EVENT";
constexpr const char* kOpeningCategory = "MAINMENUSCENE_EVENT";

constexpr VideoEvents kFreeCoinsVideo{"WATCHAD_EARN_COMPLETED", "WATCHAD_EARN_CANCELED",
                                      "WATCHAD_EARN_COMPLETED_REVENUE_PAID"};
constexpr VideoEvents kDoubledGiftVideo{"WATCHAD_COLLECTDOUBLE_COMPLETED", "WATCHAD_COLLECTDOUBLE_CANCELED",
                                        "WATCHAD_COLLECTDOUBLE_COMPLETED"};

void logWithLevel(const char* action) {
    logAction(kCategory, action, playerLevel());
}

// The label is the player's level as text unless the caller passes another, as GoToBetScene does
// with the name of the room.
void announceMove(const char* action, std::string label = std::to_string(playerLevel())) {
    playClick();
    ThirdPartyManager::logEvent(kCategory, action, std::move(label), playerLevel());
}

// The limit holds for each axis by itself: a finger that ends 20 to the right and 20 up has still
// tapped, one that ends 21 to the right has not.
bool isTap(const Touch& touch) {
    constexpr float kSlop = 20;
    const Vec2 moved = touch.location - touch.start;
    return std::abs(moved.x) <= kSlop && std::abs(moved.y) <= kSlop;
}

void armReminders() {
    if (!settings().notification.get()) return;
    reminderNotifications::armGift(static_cast<int>(bonusTimer.duration));
    reminderNotifications::armReturns();
}

}  // namespace

// The sister game is offered only after the constructor has finished, so that its dialogue is
// added to a menu that is already built and laid out.
std::unique_ptr<Screen> MainMenuScene::createScene(Navigator& navigator, bool canLaunchMorvath) {
    auto menu = std::make_unique<MainMenuScene>(navigator);
    menu->setCanLaunchMorvath(canLaunchMorvath);
    return menu;
}

// The callbacks of coinOffer_ are only stored here, while video_ is still empty. They read it when
// the player answers the offer, long after the body has filled it.
MainMenuScene::MainMenuScene(Navigator& navigator)
    : Screen("MainMenuScene", navigator, "Main Screen"),
      coinOffer_(
          [this] {
              logWithLevel("WATCHAD_EARN");
              video_->request();
          },
          [] { logAction(kCategory, "WATCHAD_EARN_BUTTON_CLICK_CANCEL", wholeCoins()); }) {
    applyHintMode();
    logAction(kOpeningCategory, "MAINMENUSCENE_INIT");
    ThirdPartyManager::sendSourceOfAppLaunch();

    logAction(kOpeningCategory, "MAINMENUSCENE_CREATEUI");
    CreateUI();
    logAction(kOpeningCategory, "MAINMENUSCENE_CREATEUI_ENDED");

    onTouch({.ended = [this](Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        backKeyPressed();
        return true;
    });
    Label* const coinLabel = PlayerInfoLayer::coinLabel(*this);
    // This has to follow CreateUI, because the listener takes its nodes out of view_, which is
    // empty before that.
    video_.emplace(RewardedVideo::Setup{.category = kCategory,
                                        .events = kDoubledGiftVideo,
                                        .imListener = {coinLabel, view_->freeCoins, view_->freeCoinsCaption.text,
                                                       view_->freeCoinsCaption.picture, this},
                                        .dimsButton = true});

    lowBalanceTopUp(*this, kCategory, {.coinLabel = coinLabel});
    // The first run forces the spin timer to its end, so it must come before the badge of the
    // wheel is set from that timer. In the other order a new player would not see the free spin.
    welcomeOnFirstRun();
    view_->showFreeSpin(spinTimer.timeLeft() <= 0);
    menuDialogs::askForConsentIfDue(*this);

    drawLayout();
    logAction(kOpeningCategory, "MAINMENUSCENE_INIT_ENDED");
}

void MainMenuScene::CreateUI() {
    background_ = addBackground(kBackgroundFile, kCategory);
    // The giftButton_ named in beforeLeaving does not exist yet. The callback looks it up only
    // when it runs, and by then the next statement has made it.
    bottomBar_.emplace(*this, BottomBar::Setup{.category = kCategory,
                                               .returnTo = kReturnToMainMenu,
                                               .sheet = kSheet,
                                               .profileReportsLevel = true,
                                               .entranceButtonSide = 60,
                                               .beforeLeaving = [this] { giftButton_->storeTimeLeft(); }});
    giftButton_.emplace(*this, [this] { openGiftIfReady("COLLECT_BUTTON_CLICK"); });
    view_.emplace(*this, [this] { GoToRulesScene(); });
}

void MainMenuScene::drawLayout() {
    const Size visible = visibleSize();
    glide(background_, visible.middle(), visible);
    // The bottom bar goes first, because the gift button is placed from the end of the player bar
    // that it returns: 60 further in landscape, 40 in portrait.
    const float playerBarEnd = bottomBar_->layOut();
    giftButton_->layOut(playerBarEnd + (visible.isLandscape() ? 60 : 40));
    view_->layOut();
}

void MainMenuScene::setCanLaunchMorvath(bool canLaunchMorvath) {
    menuDialogs::offerSisterGameIfDue(*this, canLaunchMorvath);
}

void MainMenuScene::welcomeOnFirstRun() {
    if (keys::USED_BEFORE.get() != 1) return;
    // The run stays the first until its reminders have been set.
    if (settings().notification.get()) {
        keys::USED_BEFORE.set(0);
        armReminders();
        ShowCoinGain();
    }
    spinTimer.forceTimeIsUp();
}

// The time left is also stored by leaveFor, by beforeLeaving of the bottom bar and before the back
// key quits. A new way out of the menu has to do the same.
void MainMenuScene::enterBackground() {
    Screen::enterBackground();
    giftButton_->storeTimeLeft();
}

void MainMenuScene::enterForeground() {
    giftButton_->catchUp();
}

// The first target that is hit takes the tap, so the order decides where two overlap. A drag ends
// without any effect.
void MainMenuScene::touchEnded(const Touch& touch) {
    if (!isTap(touch)) return;
    // The caption opens the gift just as the button does, but under an action name of its own, so
    // that the log tells the two apart.
    if (hits(giftButton_->caption(), touch)) return openGiftIfReady("COLLECT_BUTTON_CLICK2");
    if (bottomBar_->tapAvatar(touch)) return;
    if (hits(view_->playNow, touch)) return GoToBetScene();
    if (hits(view_->rooms, touch)) return GoToGameRoomsScene();
    if (hits(view_->freeCoins, touch)) return offerFreeCoins();
    if (hits(view_->wheel, touch)) return GoToWheelScene();
    if (hits(view_->shop, touch)) return GoToMarketScene();
}

// Closes one thing at a time: first the gift, then the topmost dialogue, and only with neither
// open the application. A gift closed here does not pass through creditGift, so it pays nothing
// and its countdown does not start again.
void MainMenuScene::backKeyPressed() {
    if (giftOverlay_) {
        giftOverlay_->remove();
        giftButton_->stopPulse();
    } else if (!DialogNode::declineTopmost(*this)) {
        logAction("APPLICATION_EVENT", "APPLICATION_ENDED_BY_BACKBUTTON");
        giftButton_->storeTimeLeft();
        savedGameFile::reset();
        stage().quit();
    }
}

void MainMenuScene::offerFreeCoins() {
    playClick();
    if (RewardedVideo::canBeOffered()) {
        // The video may still carry the events of the doubled gift. They are replaced before the
        // offer is shown, because its callback calls request without naming any.
        video_->setEvents(kFreeCoinsVideo);
        coinOffer_.show(*this, kCategory);
    } else {
        video_->showAvailability();
        logWithLevel("WATCHAD_EARN_NOREWARDEDAD");
    }
}

// Does nothing before the countdown is over. Otherwise "COLLECT_BUTTON_CLICK" is logged first and
// "COLLECT_BUTTON_CLICK_ENDED" once the overlay has been set up.
void MainMenuScene::openGiftIfReady(const std::string& action) {
    if (!giftButton_->isReady()) return;
    logWithLevel(action.c_str());
    playClick();
    ShowCoinGain();
    logWithLevel((action + "_ENDED").c_str());
}

void MainMenuScene::ShowCoinGain() {
    giftOverlay_ = add(GiftOverlay::create());
    // Without the overlay nobody could collect, so this returns before an award is set.
    if (!giftOverlay_) return;
    std::function<void()> onDouble;
    // Left empty when no video can be offered, which leaves the button for doubling out of the
    // overlay.
    if (RewardedVideo::canBeOffered()) onDouble = [this] { doubleGift(); };
    giftOverlay_->offer(
        Operations::setAwardAmount(kHourlyGiftAward, true), [this] { collectGift(); }, onDouble);
}

void MainMenuScene::collectGift() {
    SoundManager::playSound(SoundNames::gift_accept);
    creditGift();
    armReminders();
}

// The single gift is paid at once and does not wait for the video. For a gift of 100 the player
// has 100 straight away, and the video is there for the second 100. Whether one can be offered is
// asked again, since that may have changed while the overlay was open.
void MainMenuScene::doubleGift() {
    playClick();
    creditGift();
    // The gift is still the pending award, so the video pays it a second time.
    if (RewardedVideo::canBeOffered()) {
        logWithLevel("WATCHAD_COLLECTDOUBLE");
        video_->request(kDoubledGiftVideo);
    } else {
        logWithLevel("WATCHAD_COLLECTDOUBLE_NOREWARDEDAD");
    }
    armReminders();
}

void MainMenuScene::creditGift() {
    // The amount is read from the stored award and not from the overlay; 10 coins are paid if none
    // is stored.
    creditCoins(keys::increasecoin.getOr(10), PlayerInfoLayer::coinLabel(*this));
    giftButton_->restart();
    giftOverlay_->remove();
}

// The room and the stake are chosen from the player's coins and level, and stored before the bet
// screen is opened.
void MainMenuScene::GoToBetScene() {
    const PlayNowChoice choice = choosePlayNow(settings().coin.get(), playerLevel());
    keys::selectedroom.set(choice.room);
    settings().bid.set(choice.stake);
    announceMove("STARTGAME_BUTTON_CLICK", Settings::getLevelName(choice.room));
    keys::profileScreen.set(kReturnToMainMenu);
    keys::betScreen.set(1);
    leaveFor("bet.plist");
    navigator().openBet();
}

void MainMenuScene::GoToGameRoomsScene() {
    announceMove("SELECTROOM_BUTTON_CLICK");
    leaveFor("rooms.plist");
    navigator().openRooms();
}

void MainMenuScene::GoToWheelScene() {
    announceMove("WHEEL_BUTTON_CLICK");
    leaveFor("wheel.plist");
    navigator().openWheel();
}

void MainMenuScene::GoToMarketScene() {
    announceMove("MARKET_BUTTON_CLICK");
    leaveFor("market.plist");
    navigator().openShop();
}

void MainMenuScene::GoToRulesScene() {
    logAction(kCategory, "HOWTOPLAY_BUTTON_CLICK");
    playClick();
    keys::settingsScreen.set(kReturnToMainMenu);
    leaveFor(nullptr);
    navigator().openRules();
}

// Called before the navigator opens the next screen, so that this menu's sheet is already released
// and the next one's requested by then.
void MainMenuScene::leaveFor(const char* nextSheet) {
    giftButton_->storeTimeLeft();
    Operations::ImageFileRemove(kSheet);
    if (nextSheet) Operations::ImageFileAdd(nextSheet);
}

}  // namespace spades
