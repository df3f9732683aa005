#pragma once

#include "engine/scene/node.h"
#include "scenes/rewards/market_table.h"

namespace spades {

/// Fills a tile of the shop, or fills it anew: a lock, or the item with its price, "use it" or "active".
void createRoom(engine::Node& tile, const MarketTable& table, int index);

/// Celebrates a purchase: the tile bounces, and a light runs round its bottom bar.
void lightTheRoom(engine::Node& tile);

}  // namespace spades
