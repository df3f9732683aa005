#pragma once

#include <span>
#include <string>

#include "services/core/settings.h"

namespace spades {

/// Both are floats, like the balance with which the price is compared.
struct MarketItem {
    /// The level that unlocks it.
    float level;
    float price;
};

/// One kind of thing that the shop sells, and what the player has of it. It keeps no state: all is read from the store.
struct MarketTable {
    std::span<const MarketItem> items;
    /// Character i is "1" when item i is owned.
    TextKey ownership;
    _data<int> Settings::*choice;
    /// "FRAME" or "CARDFACE", as the analytics spell it.
    const char* eventName;
    /// The key of the text that asks whether to buy.
    const char* questionKey;

    [[nodiscard]] int itemCount() const { return static_cast<int>(items.size()); }
    [[nodiscard]] const MarketItem& item(int index) const { return items[static_cast<std::size_t>(index)]; }

    [[nodiscard]] int chosen() const { return (settings().*choice).get(); }
    [[nodiscard]] bool isLocked(int index) const;
    /// The first item always is; one beyond the end of the stored text is not.
    [[nodiscard]] bool isOwned(int index) const;
    [[nodiscard]] bool canAfford(int index) const;

    void choose(int index) const { (settings().*choice).set(index); }
    /// Takes the price and marks the item owned, without choosing it. With too few coins it changes nothing.
    [[nodiscard]] bool buy(int index) const;

    /// "_FRAME_0001" for the first frame.
    [[nodiscard]] std::string eventLabel(int index) const;
};

extern const MarketTable kFrameTable;
extern const MarketTable kCardFaceTable;

}  // namespace spades
