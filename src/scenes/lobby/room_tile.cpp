/*
 * Draws one tile of the room list from the room table and the player's level. createRoom stacks
 * the background picture, the strip for the stakes and, in a locked room, a shade and a lock.
 * shakeLock finds the lock's nodes again by their names, so the names given in addLock and those
 * looked up there have to match.
 */
#include "scenes/lobby/room_tile.h"

#include <fmt/format.h>

#include "engine/text/label.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "views/room_table.h"
#include "views/text_styles.h"
#include "views/tile_grid.h"

namespace spades {

using namespace engine;

namespace {

// Shared by addLock and shakeLock, so that a bounce ends at the size the lock was built with. A
// tile 200 high gives 0.6 * (150 + 10) = 96.
Size lockSize(Size tile) {
    const float side = 0.6f * (0.75f * tile.height + 10);
    return {side, side};
}

void addStakes(Node& tile, const RoomInfo& info) {
    const float y = 0.125f * tile.size().height + 4;
    const std::string range = moneyFormat::BytesToSize(info.minBet) + " - " + moneyFormat::BytesToSize(info.maxBet);

    const Label* caption = tile.add(label(localize("BT_BET") + ":   ", heavy(18, {219, 158, 201})),
                                    {.anchor = anchor::kLeft, .at = {10, y}});
    // The translated caption's measured width sets where the coin and the range begin, 13 and 38
    // further right.
    const float x = caption->size().width;
    tile.add(sprite(frame("gold.png")), {.anchor = anchor::kLeft, .at = {x + 13, y}, .scaledTo = {17, 17}});
    Label* stakes = tile.add(label(range, heavy(20, {246, 207, 73})),
                             {.name = "range", .anchor = anchor::kLeft, .at = {x + 38, y}});
    // After a long caption, as in German, the widest ranges would run into the frame.
    const float room = tile.size().width - 9 - stakes->position().x;
    if (stakes->size().width > room) stakes->scaleToWidth(room);
}

void addLock(Node& tile, const RoomInfo& info) {
    const Size lock = lockSize(tile.size());
    // The strip made in createRoom ends at a quarter of the tile's height; the lock's lower edge
    // stands 5 above that.
    const Vec2 middle{tile.size().width / 2, 0.25f * tile.size().height + 5 + lock.height / 2};

    tile.add(label(fmt::format("{} {}", localize("LEVEL"), info.unlockLevel), centered(heavy(19))),
             {.name = "lockLabel", .at = middle + Vec2{0, lock.height / 2 + 15}});
    tile.add(sprite(frame("level_table_locked.png")), {.name = "lockImage", .at = middle, .scaledTo = lock});
}

}  // namespace

void createRoom(Node& tile, int room, int level) {
    const RoomInfo& info = roomInfo(room);
    // A level equal to the unlock level already opens the room.
    const bool locked = level < info.unlockLevel;
    const auto [w, h] = tile.size();
    const auto addInside = [&tile, width = w - 6.5f](const PictureName& picture, float height) {
        tile.add(sprite(picture), {.anchor = anchor::kBottomLeft, .at = {3.5f, 3.5f}, .scaledTo = {width, height}});
    };

    tile.add(sprite(frame("room_panel.png")), {.at = tile.size().middle(), .size = tile.size()});
    // Rooms count from 0 but their pictures from 1: room 0 shows roombgs1.png.
    addInside(file(fmt::format("backgrounds/smallbg/roombgs{}.png", room + 1)), h - 7);
    addInside(frame("room_panel_reward.png"), 0.25f * h - 3.5f);
    if (locked) addInside(frame("room_panel_shadow.png"), h - 7);
    addStakes(tile, info);
    if (locked) addLock(tile, info);
}

void shakeLock(Node& tile) {
    // An open room has no lock. The scale is worked out from the tile, not read from the lock,
    // whose scale may be changing in an earlier bounce.
    if (Node* lock = tile.child("lockImage")) bounce(lock, lock->scaleFor(lockSize(tile.size())));
    bounce(tile.child("lockLabel"), {1, 1});
}

}  // namespace spades
