/*
 * Shows the rooms and decides what a tap on one does. A locked room shakes its lock, a room that
 * is too dear brings up a message, and any other leads to the bet screen. When the player asks for
 * a video, CoinOffer puts the question, and only acceptance requests the video.
 */
#include "scenes/lobby/game_rooms_scene.h"

#include "scenes/lobby/room_tile.h"
#include "services/core/localization.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/room_table.h"
#include "views/screen_events.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr TileScreen::Style kStyle{
    .name = "GameRoomsScene",
    .sheet = "rooms.plist",
    .returnTo = kReturnToRooms,
    .background = "backgrounds/redbg.jpg",
    .stretchesBackground = true,
    .grid = kRoomGrid,
    .box = {.textKey = "TABLE_NOT_AVAILABLE_MONEY"},
    .reportedName = "Rooms Screen",
    .category = "GAMEROOMS_EVENT",
    .backgroundCategory = "GAMEROOMSSCENE_EVENT",
    .revenuePaid = "COIN_NOT_ENOUGH_WATCHAD_COMPLETED_REVENUE_PAID",
};

}  // namespace

GameRoomsScene::GameRoomsScene(Navigator& navigator)
    : TileScreen(navigator, kStyle),
      titleLabel_(add(label(localize("SELECT_TABLE"), heavy(26, kTitleGrey)), {.anchor = anchor::kTop})) {
    grid().setTiles(kRoomCount, [](Node& tile, int room) { createRoom(tile, room, playerLevel()); });
    // The title is placed by this class's drawLayout, which cannot run before titleLabel_ is set,
    // so the first layout is made here.
    drawLayout();
}

void GameRoomsScene::drawLayout() {
    TileScreen::drawLayout();
    const Size visible = visibleSize();
    titleLabel_->setPosition({visible.width / 2, visible.height - (visible.isLandscape() ? 10.0f : 30.0f)});
}

void GameRoomsScene::tileTapped(int room) {
    const RoomInfo& info = roomInfo(room);
    // The level comes first: a player who lacks both level and coins sees only the lock shake. A
    // balance equal to the smallest stake is enough.
    if (playerLevel() < info.unlockLevel) {
        SoundManager::playSound(SoundNames::error);
        shakeLock(grid().tile(room));
    } else if (settings().coin.get() < static_cast<float>(info.minBet)) {
        SoundManager::playSound(SoundNames::error);
        showMessage(room, wholeCoins());
    } else {
        GoToBetScene(room);
    }
}

void GameRoomsScene::GoToBetScene(int room) {
    playClick();
    ThirdPartyManager::logEvent(kStyle.category, "SELECTROOM_BUTTON_CLICK", std::to_string(roomInfo(room).unlockLevel),
                                wholeCoins());
    keys::profileScreen.set(kReturnToMainMenu);
    // Makes the bet screen's back button return to the rooms instead of the main menu. Both this
    // and the room must be stored before openBet, because BetScene reads its room while it is
    // being built.
    keys::betScreen.set(0);
    keys::selectedroom.set(room);
    Operations::ImageFileRemove(kStyle.sheet);
    Operations::ImageFileAdd("bet.plist");
    navigator().openBet();
}

void GameRoomsScene::MsgWatch_click() {
    // Without a video nothing is offered, so no award is stored either.
    if (checkForVideo()) offer_.show(*this, kStyle.category);
}

void GameRoomsScene::offerAccepted() {
    report("COIN_NOT_ENOUGH_WATCHAD", "0");
    video().request();
}

void GameRoomsScene::offerDeclined() {
    logAction(kStyle.category, "WATCHAD_EARN_BUTTON_CLICK_CANCEL", playerLevel());
}

}  // namespace spades
