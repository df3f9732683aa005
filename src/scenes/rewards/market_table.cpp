/*
 * Holds the price lists of the shop and the rules for unlocking, owning and buying. Level, coins
 * and ownership are read from the settings at each call, so an answer holds only until the store
 * changes.
 */
#include "scenes/rewards/market_table.h"

#include <fmt/format.h>

#include <array>

namespace spades {
namespace {

/// A frame's price grows with the level that it needs.
constexpr MarketItem frameAt(float level, float listedPrice) {
    // Level 5 with a listed price of 200 costs 5 * 10 * 200 = 10,000 coins; level 0 makes the
    // first frame free.
    return {level, level * 10 * listedPrice};
}

// clang-format off
constexpr std::array<MarketItem, kFrameCount> frameItems{
    frameAt(  0,          0), frameAt(  1,        100), frameAt(  5,        200), frameAt(  7,        300),
    frameAt( 10,        500), frameAt( 12,        800), frameAt( 15,      1'000), frameAt( 20,      2'000),
    frameAt( 25,      3'000), frameAt( 30,      5'000), frameAt( 35,     10'000), frameAt( 40,     20'000),
    frameAt( 50,     30'000), frameAt( 60,     40'000), frameAt( 70,     50'000), frameAt( 80,     60'000),
    frameAt( 90,     75'000), frameAt(100,    200'000), frameAt(110,    300'000), frameAt(120,    400'000),
    frameAt(130,    500'000), frameAt(140,    800'000), frameAt(150,  1'000'000), frameAt(160,  2'000'000),
    frameAt(170,  4'000'000), frameAt(180,  6'000'000), frameAt(190,  8'000'000), frameAt(210, 10'000'000),
    frameAt(230, 20'000'000), frameAt(350, 30'000'000), frameAt(270, 40'000'000), frameAt(300, 50'000'000),
};

constexpr std::array<MarketItem, kCardFaceCount> cardFaceItems{{
    {  0,             0},
    { 25,    25'000'000},
    { 75,   200'000'000},
    {110,   900'000'000},
    {140, 1'800'000'000},
}};
// clang-format on

}  // namespace

// Other code recognises a table by its address, as showTable and addPicture do, so a copy would
// not pass for the frames.
constinit const MarketTable kFrameTable{frameItems, keys::framePa, &Settings::frame, "FRAME",
                                        "CHIP_WILL_BE_REMOVED_FRAME"};
constinit const MarketTable kCardFaceTable{cardFaceItems, keys::cardFPa, &Settings::face, "CARDFACE",
                                           "CHIP_WILL_BE_REMOVED_FACE"};

// The level itself unlocks: an item for level 25 is locked at 24 and open at 25.
bool MarketTable::isLocked(int index) const {
    return item(index).level > static_cast<float>(settings().playerXLevel.get());
}

bool MarketTable::isOwned(int index) const {
    const std::string owned = ownership.get();
    const auto place = static_cast<std::size_t>(index);
    return index == 0 || (place < owned.size() && owned[place] == '1');
}

bool MarketTable::canAfford(int index) const {
    return settings().coin.get() >= item(index).price;
}

// The store keeps the writes of one frame together, so the coins cannot go without the item coming.
bool MarketTable::buy(int index) const {
    // Only the coins are checked here. The caller must rule out locked and owned items first, or
    // an owned one would be paid for again.
    if (!canAfford(index)) return false;

    std::string owned;
    // Writes a character for each item, which also fills up a stored text that is too short. With
    // five card faces and "01" stored, buying index 3 gives "11010".
    for (int i = 0; i < itemCount(); ++i) owned += i == index || isOwned(i) ? '1' : '0';
    settings().coin.add(-item(index).price);
    ownership.set(std::move(owned));
    return true;
}

std::string MarketTable::eventLabel(int index) const {
    return fmt::format("_{}_{:04}", eventName, index + 1);
}

}  // namespace spades
