#pragma once

#include "engine/scene/node.h"

namespace spades {

/// Fills an empty tile of the room list: the room's picture and stakes, and a lock while `level` is too low for it.
void createRoom(engine::Node& tile, int room, int level);

/// Shakes the lock and the level that it asks for.
void shakeLock(engine::Node& tile);

}  // namespace spades
