#pragma once

#include <vector>

#include "scenes/table/table_geometry.h"

// The shape of the human's hand: one arched row in landscape, two in portrait.

namespace spades {

/// The place of one card in the fan.
struct FanSpot {
    engine::Vec2 position;
    float rotation = 0;
    int z = 0;
};

/// The card nodes that a fan is made of.
struct FanCard {
    /// Before scaling.
    engine::Size size = kTableCardSize;
    float scale = 1;
};

/// The width that a row of `count` cards is fitted into or, without `wholeWidth`, each card's share of it as a fraction
/// of a card's width.
[[nodiscard]] float findWith(int count, const TableGeometry& table, float cardScale, bool wholeWidth);

/// The thirteen spots of a hand as it is dealt.
[[nodiscard]] std::vector<FanSpot> dealtFan(const TableGeometry& table, FanCard card);
/// The spots of the cards that are left, given by their ascending places in the deal. A card never changes its row.
[[nodiscard]] std::vector<FanSpot> closedFan(const TableGeometry& table, FanCard card, const std::vector<int>& places);

}  // namespace spades
