#pragma once

#include "engine/core/geometry.h"

// Where things stand on the table, as plain functions of the screen's size.

namespace spades {

/// A card as the hand shows it.
inline constexpr engine::Size kTableCardSize{176, 264};
/// A card in the middle of the table is this much smaller.
inline constexpr float kThrownCardScale = 0.8f;
inline constexpr engine::Size kTableButtonSize{65, 65};

/// The free area between the player boxes, in which the bidding takes place.
struct PassCardsLocations {
    float margin = 1;
    float width = 0;
    /// One of three cells, in a card's proportions, across the area.
    float cellWidth = 0;
    float cellHeight = 0;
    /// The lower-left corner of that row of cells.
    float bottom = 0;
    float left = 0;
};

struct TableGeometry {
    engine::Size screen;

    /// A square screen is portrait.
    [[nodiscard]] bool isLandscape() const { return screen.isLandscape(); }
    /// For layout tables.
    [[nodiscard]] engine::Vec2 pick(engine::Vec2 landscape, engine::Vec2 portrait) const {
        return isLandscape() ? landscape : portrait;
    }

    /// The seat's player box.
    [[nodiscard]] engine::Rect box(int seat) const;

    /// Where the seat's card comes to lie. `cardHeight` is as in the hand; `jitter`, from 0 to 1, shifts it a little.
    [[nodiscard]] engine::Vec2 findCardThrowPosition(int seat, float cardHeight, float jitter) const;
    /// Off screen behind the seat: its cards come from there and its tricks go there.
    [[nodiscard]] engine::Vec2 behind(int seat) const;
    /// Halfway between the side seats.
    [[nodiscard]] engine::Vec2 middle() const { return {screen.width / 2, box(0).middle().y}; }

    [[nodiscard]] PassCardsLocations findPassCardsLocations() const;
    /// The middle of the arrow that points at the seat whose bid is awaited.
    [[nodiscard]] engine::Vec2 turnIndicator(int seat) const;

    friend bool operator==(const TableGeometry&, const TableGeometry&) = default;
};

}  // namespace spades
